// Each of the sample's three metadata modules. The runtime reads them as data, so they need hold no
// more than a name that tells them apart.

extern "C" const char* const kSlipwayMetadataFor = MODULE_NAME;
