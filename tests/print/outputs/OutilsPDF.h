#pragma once
// Shared by the tests of the print outputs: poppler-utils' answers on a PDF file.
#include <cstdio>
#include <string>

#include "print/framework/CiblesRapport.h"

namespace brevanor::essai {

// The PDF targets' settings of the tests: no confirmation, files in the folder given.
struct TParametresCiblesEssai : IParametresCibles {
  std::string Dossier;
  std::int32_t SeuilConfirmation() const override { return 0; }
  std::string DossierPDFParDefaut() const override { return Dossier; }
};

// What the command line writes on its standard output.
inline std::string Commande(const std::string& ligne) {
  std::string sortie;
  if (FILE* f = popen(ligne.c_str(), "r")) {
    char tampon[512];
    while (std::fgets(tampon, sizeof tampon, f) != nullptr) sortie += tampon;
    pclose(f);
  }
  return sortie;
}

// A field of pdfinfo's answer, without the blanks around it.
inline std::string ChampInfo(const std::string& info, const std::string& champ) {
  const auto debut = info.find(champ + ":");
  if (debut == std::string::npos) return {};
  auto fin = info.find('\n', debut);
  std::string v = info.substr(debut + champ.size() + 1, fin - debut - champ.size() - 1);
  v.erase(0, v.find_first_not_of(' '));
  return v;
}


}  // namespace brevanor::essai
