// The printer the application holds: the system's default printer when it
// was made, as the profile names it (section "windows", key "device":
// "<device>,<driver>,<port>"), and the setup data printing works with. It
// has a setup error when there was no default printer.
#pragma once

#include <string>

class TPrinter {
 public:
  // What printing and the print dialog share.
  struct TData {
    int Error = 0;  // nonzero: no printer to set up
    int FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
    std::string Device, Driver, Output;
    const char* GetDeviceName() const { return Device.c_str(); }
    const char* GetDriverName() const { return Driver.c_str(); }
    const char* GetOutputName() const { return Output.c_str(); }
  };

  // Takes the current default printer.
  TPrinter();
  virtual ~TPrinter() = default;

  TData& GetSetup() { return Data; }
  const TData& GetSetup() const { return Data; }

 protected:
  TData Data;
};
