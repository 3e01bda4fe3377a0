// What the print dialogs read of the current display over a school built through the orders,
// the kind folders of the displays and the recipients' print kinds, and the resource table's
// number lists and duplicates.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "OutilsRessourcesGrilleEssai.h"
#include "core/services/Qo.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/GlobalesAffichage.h"

namespace brevanor {
namespace {

using essai::TPaires;

TEST(TableRessourcesImp, NumerosAjoutesDoublonsRetiresEtVidee) {
  TTableRessourcesImp t(2);
  t.Ajouter(7, ClasseImp);
  t.AjouterNumeros({3, 7, 3}, ClasseImp);
  t.AjouterNumeros({7}, SalleImp);
  t.AjouterNumeros({}, SalleImp);
  TPaires p;
  t.CopierVers(p);
  EXPECT_EQ(p, (TPaires{{7, ClasseImp}, {3, ClasseImp}, {7, ClasseImp}, {3, ClasseImp}, {7, SalleImp}}));
  t.SansDoublons();
  t.CopierVers(p);
  // The first occurrence of each pair, in order; the same number of another kind stays.
  EXPECT_EQ(p, (TPaires{{7, ClasseImp}, {3, ClasseImp}, {7, SalleImp}}));
  t.Vider();
  EXPECT_EQ(t.Nombre(), 0);
}

TEST(ConvertisseurGenre, DossierDeLAffichageCourantEtGenreDesDestinataires) {
  struct TCas {
    std::uint8_t Genre, GenreCours, Dossier;
  };
  for (const TCas& c : {TCas{3, 0, 1}, TCas{4, 0, 3}, TCas{6, 0, 2}, TCas{7, ClasseImp, 1}, TCas{7, SalleImp, 2},
                        TCas{7, ProfesseurImp, 0}, TCas{7, EleveImp, 0}, TCas{10, 0, 4}, TCas{2, 0, 0}, TCas{5, 0, 0},
                        TCas{0, 0, 0}, TCas{255, SalleImp, 0}})
    EXPECT_EQ(TConvertisseurGenre::DossierAffichageCourant(c.Genre, c.GenreCours), c.Dossier)
        << int(c.Genre) << " " << int(c.GenreCours);
  EXPECT_EQ(TConvertisseurGenre::GenreImpDeGenreDestinataire(0), ProfesseurImp);
  EXPECT_EQ(TConvertisseurGenre::GenreImpDeGenreDestinataire(1), ResponsableImp);
  EXPECT_EQ(TConvertisseurGenre::GenreImpDeGenreDestinataire(2), EleveImp);
  EXPECT_EQ(TConvertisseurGenre::GenreImpDeGenreDestinataire(9), ProfesseurImp);
}

class TAffichageCourantEssai : public IAffichageCourantImp {
 public:
  bool AvecSousRessources() const override { return SousRessources; }
  std::vector<std::uint32_t> MatieresSelectionnees() const override { return Matieres; }
  bool SousRessources = false;
  std::vector<std::uint32_t> Matieres;
};

class GlobalesAffichageEcole : public essai::TEcoleRessourcesGrilleEssai {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Construire("affichage.ZOK", essai::DescriptionEcoleSimple(0, 4, 1, 1, 1)));
    ASSERT_EQ(ecole.Matieres.size(), 4u);
  }
  void TearDown() override {
    if (base != nullptr) InstallerAffichageCourantImp(contexte, base->GetNumero(), nullptr);
  }
};

// The weeks and the period are the displayed ones of the base.
TEST_F(GlobalesAffichageEcole, SemainesEtPeriodeDeLAffichageCourant) {
  EXPECT_EQ(TGlobalesAffichage::GetSemaines(base), TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(TGlobalesAffichage::GetPeriode(base), 1u);
  TDomaineAffiche& d = DomaineAffiche(contexte, base->GetNumero());
  d.Domaine = TypeDomaineHebdomadaire::Intervalle(5, 9);
  d.PeriodeCourante = 3;
  EXPECT_EQ(TGlobalesAffichage::GetSemaines(base), TypeDomaineHebdomadaire::Intervalle(5, 9));
  EXPECT_EQ(TGlobalesAffichage::GetPeriode(base), 3u);
}

// Without a display state: no sub-resources, no subject. With one: its setting, and the
// selected subjects that exist once each in the table's order.
TEST_F(GlobalesAffichageEcole, SousRessourcesEtMatieresSelectionneesDansLOrdreDeLaTable) {
  EXPECT_FALSE(TGlobalesAffichage::GetAvecSousRessources(base));
  EXPECT_TRUE(TGlobalesAffichage::GetMatieresSelectionnees(base).empty());

  TAffichageCourantEssai affichage;
  affichage.SousRessources = true;
  const auto& m = ecole.Matieres;
  affichage.Matieres = {m[3], 9999, m[0], m[3], 0, m[1]};
  InstallerAffichageCourantImp(contexte, base->GetNumero(), &affichage);
  EXPECT_TRUE(TGlobalesAffichage::GetAvecSousRessources(base));

  std::vector<std::uint32_t> attendu;
  TNetGenre* table = TMatiere::Table(base);
  for (std::uint32_t p = 1; p <= table->NombreArticles(); ++p)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(table->Curseur(), p, 1); n == m[0] || n == m[1] || n == m[3])
      attendu.push_back(n);
  ASSERT_EQ(attendu.size(), 3u);
  EXPECT_EQ(TGlobalesAffichage::GetMatieresSelectionnees(base), attendu);

  affichage.Matieres.clear();
  EXPECT_TRUE(TGlobalesAffichage::GetMatieresSelectionnees(base).empty());
}

// A class part is named in the school's part format; a missing one has no name.
TEST_F(GlobalesAffichageEcole, NomDUnePartieDeClasse) {
  const std::uint32_t partie = TAccesPartiesDeClasse::PartiesDeClasse(base, ecole.Classes.at(0)).at(0);
  EtatLibelles(contexte, base->GetNumero()).FormatPartie = 0;
  const std::string court = TGlobalesAffichage::NomPartie(base, partie);
  EXPECT_EQ(court, TLibellesRessources(base).LibelleRessource(PartieImp, partie, 0, 0));
  EXPECT_FALSE(court.empty());
  EtatLibelles(contexte, base->GetNumero()).FormatPartie = 2;
  EXPECT_EQ(TGlobalesAffichage::NomPartie(base, partie), TLibellesRessources(base).LibelleRessource(PartieImp, partie, 0, 2));
  EXPECT_TRUE(TGlobalesAffichage::NomPartie(base, 9999).empty());
}

}  // namespace
}  // namespace brevanor
