// The course-column print layouts of an older base read by the composed program, over the
// program's own column catalogue: the two print columns of whole blocks and of teachers'
// sessions move right after the last shown column when they lie among the columns checked; the
// colour column gets its shown flag for a base of 10.0.3.1 or older; the placeholder ends as
// in a new base; a second read changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "core/objects/Version.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/conversion/ServicesConversion.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor::test {
namespace {

using TColonneLue = std::tuple<std::string, std::int32_t, std::uint8_t>;  // identifier, rank, options

class MisesEnPageCoursProgramme : public EditionOuverte {
 protected:
  TCatalogueListes& Catalogue() { return *ContexteListesDe(*Application)->Catalogue.Catalogue; }
  std::vector<std::uint32_t> Lignes(std::uint8_t type) { return LignesColonnesImprimees(Catalogue(), type, ListeImpCours); }
  std::vector<TColonneLue> Colonnes(std::uint8_t type) {
    std::vector<TColonneLue> c;
    for (const std::uint32_t n : Lignes(type)) {
      const TLigneCatalogueColonne l = Catalogue().Lire(n);
      c.emplace_back(l.Identifiant, l.NumeroColonne, l.Options);
    }
    return c;
  }
  std::vector<std::string> Ordre(std::uint8_t type) {
    std::vector<std::string> o;
    for (const auto& c : Colonnes(type)) o.push_back(std::get<0>(c));
    return o;
  }
  void Modifier(std::uint8_t type, const std::string& identifiant, std::int32_t rang, std::uint8_t options) {
    std::uint32_t n = 0;
    ASSERT_TRUE(TrouverColonneImprimee(Catalogue(), type, ListeImpCours, identifiant, n)) << identifiant;
    TLigneCatalogueColonne l = Catalogue().Lire(n);
    l.NumeroColonne = rang;
    l.Options = options;
    Catalogue().Ecrire(n, l);
  }
  TLigneCatalogueColonne Ligne(std::uint8_t type, const std::string& identifiant) {
    std::uint32_t n = 0;
    EXPECT_TRUE(TrouverColonneImprimee(Catalogue(), type, ListeImpCours, identifiant, n)) << identifiant;
    return n != 0 ? Catalogue().Lire(n) : TLigneCatalogueColonne{};
  }
  std::uint8_t Options(std::uint8_t type, const std::string& identifiant) { return Ligne(type, identifiant).Options; }
  // The base read as one of version 10.0.3.1: the two layout steps run, and with the
  // program's services.
  void Lire(TNetBaseZoK& base) {
    const TVersionLogiciel version = TVersionLogiciel::Nouvelle("ZOK", 10, 0, 3, 1);
    base.PrendreEnteteFichier(version);
    TBilanConversion chargement, apres;
    ConvertirBaseAncienne(*base.Contexte(), base.GetNumero(), &chargement);
    (void)TraiterApresLectureBase(*base.Contexte(), base.GetNumero(), version, 0, {}, false, &apres);
    const auto faite = [](const TBilanConversion& b, TEtapeConversion e) {
      return std::count(b.Etapes.begin(), b.Etapes.end(), e) == 1 &&
             std::count(b.NonFaites.begin(), b.NonFaites.end(), e) == 0;
    };
    EXPECT_TRUE(faite(chargement, TEtapeConversion::ColonneCoursImpression));
    EXPECT_TRUE(faite(apres, TEtapeConversion::CorrigerOrdreColonnesImpression));
  }
};

TEST_F(MisesEnPageCoursProgramme, AnOlderBasesReadCorrectsTheCourseColumnPrintLayoutsOnce) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  ASSERT_NE(ContexteListesDe(*Application), nullptr);
  ASSERT_NE(ServicesConversion(*base.Contexte(), base.GetNumero()).MisesEnPage, nullptr);
  const std::uint8_t bidonNeuve = Options(4, "ColCoursBidon");
  // The colour column is never offered in the prints of these work groups: its shown flag
  // does not make it a shown column.
  ASSERT_EQ(Options(4, "ColCoursCouleur") & BitColonnePeutEtreAffichee, 0);

  // Work group 4: the two print columns first, then the three shown columns, then the others,
  // none shown. Work group 5 keeps the program's layout, where the two lie past the 25 checked.
  constexpr std::uint8_t montree = BitColonnePeutEtreAffichee | BitColonneAffichee;
  const std::vector<std::string> tete = {"ColCoursBidon", "ColCoursImpressionMonoBloc", "ColCoursImpressionSeancesprofs",
                                         "ColCoursDuree", "ColCoursProf", "ColCoursMatiere"};
  std::int32_t rang = 0;
  for (const std::string& i : tete) {
    const std::uint8_t options = Options(4, i);
    Modifier(4, i, rang, static_cast<std::uint8_t>(rang >= 3 ? options | montree : options & ~BitColonneAffichee));
    ++rang;
  }
  for (const std::string& i : Ordre(4))
    if (std::find(tete.begin(), tete.end(), i) == tete.end())
      Modifier(4, i, rang++, static_cast<std::uint8_t>(Options(4, i) & ~BitColonneAffichee));
  Modifier(4, "ColCoursBidon", 0, BitColonneAffichee);  // as older preferences may hold it
  for (const std::uint8_t type : {4, 5}) {
    const TLigneCatalogueColonne couleur = Ligne(type, "ColCoursCouleur");
    Modifier(type, couleur.Identifiant, couleur.NumeroColonne,
             static_cast<std::uint8_t>(couleur.Options & ~BitColonneAffichee));
  }
  const std::vector<std::string> avant4 = Ordre(4), avant5 = Ordre(5);
  ASSERT_GT(std::find(avant5.begin(), avant5.end(), "ColCoursImpressionMonoBloc") - avant5.begin(), 24);

  Lire(base);
  std::vector<std::string> attendu4 = {"ColCoursBidon", "ColCoursDuree", "ColCoursProf", "ColCoursMatiere",
                                       "ColCoursImpressionMonoBloc", "ColCoursImpressionSeancesprofs"};
  attendu4.insert(attendu4.end(), avant4.begin() + 6, avant4.end());
  EXPECT_EQ(Ordre(4), attendu4);
  EXPECT_EQ(Ordre(5), avant5);
  for (const std::uint8_t type : {4, 5}) {
    EXPECT_NE(Options(type, "ColCoursCouleur") & BitColonneAffichee, 0) << int(type);
    EXPECT_EQ(Options(type, "ColCoursBidon"), bidonNeuve) << int(type);
  }

  const std::vector<TColonneLue> lues4 = Colonnes(4), lues5 = Colonnes(5);
  Lire(base);
  EXPECT_EQ(Colonnes(4), lues4);
  EXPECT_EQ(Colonnes(5), lues5);
}

}  // namespace
}  // namespace brevanor::test
