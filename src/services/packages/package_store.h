#pragma once

#include <string>
#include <string_view>

// The downloaded kitchens on the device: their folders below "AssetBundles" and their records in the stored
// settings. `cafe` indexes kCafePackages.
namespace zorvas::package_store {

// Unpacked, complete and not older than the server or this build asks for.
bool IsCurrent(int cafe);

// Keeps the zip, unpacks it beside the cafe's folder, checks its version and only then moves it into place. A
// failure is logged and leaves what was installed.
bool Install(int cafe, std::string_view zipBytes);
// Makes the cafe count as missing, so that it is offered for download again.
void Uninstall(int cafe);
void DeleteAll();

std::string scenePath(int cafe);
std::string assetPath(int cafe);

}  // namespace zorvas::package_store
