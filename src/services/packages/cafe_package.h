#pragma once

#include <array>

namespace zorvas {

// The names that belong to one downloadable kitchen. A cafe's index is its area's index minus 1.
struct CafePackage {
  const char* fileName;   // of the zip, on the servers and on the device
  const char* folder;     // that the zip is unpacked into
  const char* sceneFile;  // in the zip: the kitchen's tables
  const char* assetFile;  // in the zip: its pictures and rigs
  const char* atlas;      // what the upgrade screen calls those pictures
  const char* kitchen;    // the name of its scene and of its content group
};

inline constexpr std::array<CafePackage, 2> kCafePackages = {{
    {"KoviCafe_Oct19", "KoviCafe", "resort2scene", "resort2asset", "New-Restaurant-Objects", "canteen"},
    {"ZorvaCafe_Oct19", "ZorvaCafe", "resort3scene", "resort3asset", "Ingamebg3", "cafe"},
}};

inline constexpr char kPackageVersionFile[] = "Version.json";
// Where the zips are below the content server's and the web server's address.
inline constexpr char kContentServerPackages[] = "AssetBundles/DorvanaZorvas/";
inline constexpr char kWebServerPackages[] = "DorvanaZorvas/";

// The version that this build's packages carry. Raising it makes installed copies stale.
inline constexpr int kBuiltPackageVersion = 0;

}  // namespace zorvas
