// The texts of a student's references on a product base, as its lists hold them once the base
// is declared: the origin and exit reason with their labels and GEP codes, made through their
// orders, and nothing for a reference that names no article.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "model/administration/ListesLibellees.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {
namespace {

TEST(ReferencesElevesBase, LesReferencesDUnEleveSeLisentDansLesListesDeLaBase) {
  std::random_device alea;
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("references-eleves-" + std::to_string(alea()));
  std::filesystem::create_directories(dossier);
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = essai::OuvrirBaseProduitEssai(contexte, dossier / "ecole.ZOK");
  // ASSERT leaves the test here on null, which matters because the same pointer is dereferenced
  // for the unknown number at the end.
  ASSERT_NE(eleve::ReferencesEleves(base), nullptr) << "no references installed with the base";

  // Returns the new article's number. The checks inside are EXPECT because gtest's ASSERT macros
  // need a function returning void; a failed creation therefore still runs the lines after it.
  const auto creer = [&](const TGenreTable& genre, const char* libelle, const char* code) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TListeLibellee::Creer(genre, base, libelle, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    // The number is read from the table's cursor, which the creation is relied on to leave on the
    // new article, so keep this ahead of any other order on that table.
    const std::uint32_t n = TypeQo::ArticleCourant(TListeLibellee::Table(genre, base)->Curseur());
    EXPECT_TRUE(TListeLibellee::ModifierCodeGEPParNumero(genre, base, n, code, &r));
    Liberer(r);
    return n;
  };
  const std::uint32_t provenance = creer(GenreProvenance, "Collège voisin", "C");
  const std::uint32_t motif = creer(GenreMotifSortie, "Déménagement", "DM");

  TypeEleve e = TEleve::Vierge(base);
  EcrireTexteCourt(&e.Nom, LongueurNomEleve, "Durand");
  // The student stores article numbers, not texts: the number returned for "Collège voisin" must
  // later give both that label and the code "C".
  e.Provenance = provenance;
  e.MotifSortie = motif;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TEleve::CreerSurModele(base, e, &r)) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
  using T = eleve::TexteEleve;
  EXPECT_EQ(eleve::Texte(base, n, T::Provenance), "Collège voisin");
  EXPECT_EQ(eleve::Texte(base, n, T::CodeProvenance), "C");
  EXPECT_EQ(eleve::Texte(base, n, T::MotifSortie), "Déménagement");
  EXPECT_EQ(eleve::Texte(base, n, T::CodeMotifSortie), "DM");
  // The test creates a single exit reason, and 9999 stands for a number without an article: the
  // answer must be an empty text.
  EXPECT_EQ(eleve::ReferencesEleves(base)->LibelleLongStatut(9999), "");
  // With an error_code, remove_all reports a failure there instead of throwing, so a failed
  // cleanup does not fail the test.
  std::error_code erreur;
  std::filesystem::remove_all(dossier, erreur);
}

}  // namespace
}  // namespace brevanor
