#pragma once
// A placed school that many tests start from: built through the orders of a product base and
// placed by the engine's automatic placement once per test program for each description, then
// opened by each test from a copy of its saved file (common/ModelesEssai.h).
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>

#include "common/ModelesEssai.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/search/PiloteCalcul.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FormatBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::essai {

// The product base that also reads its own files (the database format): the tests that open a
// saved copy make their context's bases with CreerBaseProduitLisibleEssai.
class TBaseProduitLisibleEssai : public TBaseProduitEssai {
 public:
  using TBaseProduitEssai::TBaseProduitEssai;
  bool AccepterFichier(std::int32_t code, TClasseFormat classe, TErreur*& erreur,
                       const TVersionLogiciel& entete) override {
    if (TBaseProduitEssai::AccepterFichier(code, classe, erreur, entete)) return true;
    return code == 1 && classe == &TNetDatabaseFormatter::ClasseStatique();
  }
};

inline TNetBase* CreerBaseProduitLisibleEssai(TContexteApplication& contexte, std::int32_t numero) {
  return Creer<TBaseProduitLisibleEssai>(&contexte, numero);
}

// The school of that description built through the orders of a product base and placed by the
// engine's automatic placement (every course extracted first, the clock at 46000.5), opened at
// that path as base 0 of the context (made by CreerBaseProduitLisibleEssai), the current base,
// with the engine installed and every course extracted. The school is built, placed and saved
// once per test program for each description (common/ModelesEssai.h); each call opens a copy
// of its file, and extracts again (the extraction and the courses' displayed weeks are working
// fields, never stored). Empty when done, else what failed.
inline std::string OuvrirEcolePlaceeEssai(TContexteApplication& contexte, const std::filesystem::path& fichier,
                                          const TDescriptionEcole& d, TEcoleConstruite& ecole, TNetBaseZoK*& base) {
  // The description's bytes are its key: numbers only, no padding.
  static_assert(std::has_unique_object_representations_v<TDescriptionEcole>);
  static std::map<std::string, TEcoleConstruite> ecoles;
  const std::string nom = fichier.filename().string();
  const std::string cle = "ecole placee " + nom + " " + std::string(reinterpret_cast<const char*>(&d), sizeof d);
  const std::string echec = CopierModeleEssai(cle, fichier.parent_path(), [&](const std::filesystem::path& dossier) {
    TContexteApplication modele{&CreerBaseProduitLisibleEssai};
    TNetBaseZoK* b = OuvrirBaseProduitEssai(modele, dossier / nom);
    std::string erreur;
    if (InstallerMoteurBase(modele, 0, &erreur) == nullptr) return "engine: " + erreur;
    TEcoleConstruite e;
    const bool construite = ConstruireEcoleParOrdres(b, d, e);
    if (construite) {
      modele.DefinirHorloge([] { return 46000.5; });
      ExtraireTousLesCours(modele, 0);
      TPiloteCalcul(modele, 0).PlacerCoursAutomatiquement(nullptr, 0);
    }
    LibererMoteurBase(modele, 0);
    if (!construite) return e.Erreur;
    if (TResultat* r = b->Enregistrer()) return "save: " + r->Message();
    ecoles[cle] = e;
    return std::string();
  });
  if (!echec.empty()) return echec;
  ecole = ecoles.at(cle);
  base = static_cast<TNetBaseZoK*>(contexte.BaseParNumero(0));
  base->OuvrirBase(fichier.string(), {}, nullptr);
  contexte.DefinirNumeroBaseCourante(0);
  std::string erreur;
  if (InstallerMoteurBase(contexte, 0, &erreur) == nullptr) return "engine: " + erreur;
  contexte.DefinirHorloge([] { return 46000.5; });
  ExtraireTousLesCours(contexte, 0);
  return {};
}

}  // namespace brevanor::essai
