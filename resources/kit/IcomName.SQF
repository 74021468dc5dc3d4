Other
