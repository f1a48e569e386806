/*
 * Defines the authority pointer shared by a suite, null until SetUpTestSuite fills it.
 */
#include "ProviderFixture.h"

cloudtest::TestCertificateAuthority* ProviderFixture::ca_ = nullptr;
