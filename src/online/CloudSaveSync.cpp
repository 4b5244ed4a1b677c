/*
 * Defines the seam's fallback: one shared base-class object, built on first use.
 */
#include "online/CloudSaveSync.h"

template <>
Kelto::ICloudSaveSync& Kelto::CloudSaveSync::Fallback() {
    static Kelto::ICloudSaveSync none;
    return none;
}
