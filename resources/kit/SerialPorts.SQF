; The serial device of each CAT port number (SatIni.SQF line 5), one line per port:
;   number=device path
; A /dev/serial/by-id/ path names the adapter itself and stays the same whatever
; order the adapters are plugged in (ls -l /dev/serial/by-id/ lists them), e.g.
;   1=/dev/serial/by-id/usb-Example_USB_Serial_A1B2C3D4-if00-port0
; A number without a line is /dev/ttyUSB(number-1): COM1 is /dev/ttyUSB0, COM2 is
; /dev/ttyUSB1, and so on. The user needs access to the device (group dialout).
; Lines starting with ";" are comments.
