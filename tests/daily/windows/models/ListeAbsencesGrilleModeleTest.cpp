// The list under the absence grid over a small school built through the orders: a teacher's
// absence gives a main row and hidden detail rows per course and week, which expand and stay
// expanded after a refill; a class lists its parts' absences unless the parts are rows of
// their own; the replacement text of a group.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/DossierEssai.h"
#include "daily/windows/models/ListeAbsencesGrilleModele.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/EmploiDuTemps.h"

namespace brevanor::test {
namespace {

class ListeAbsencesGrilleModele : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole))
        << ecole.Erreur;
    ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, nullptr));
    for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 0)) {
      TypeMotifAbsence m;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 1) maladie = n;
    }
    ASSERT_NE(maladie, 0u);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override { LibererMoteurBase(contexte, 0); }
  void Placer(std::uint32_t cours, std::uint32_t place) {
    const TypeRefusPlacement refus = PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), cours, place, PS_SemaineAB,
                                                 TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0);
    ASSERT_EQ(refus.Refuse, 0) << "course " << cours << " at " << place;
  }
  // Year place of a grid place of a week.
  std::uint32_t A(std::uint32_t place, std::int32_t semaine) const {
    return TPlacesAnnuelles(base).PlaceAnnuelle(place, semaine);
  }
  std::uint32_t DernierePlace() const {
    const TGrilleSemaine g = GrilleDeBase(base);
    return g.NombreJours * g.PasParJour - 1;
  }
  void Absence(std::uint8_t genre, std::uint32_t ressource, std::uint32_t debut, std::uint32_t fin) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerAbsence(base, genre, ressource, maladie, debut, fin, true, &r)) << (r ? r->Message() : "");
    Liberer(r);
  }

  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t maladie = 0;
};

TEST_F(ListeAbsencesGrilleModele, UneAbsenceSurDeuxSemainesDonneUneLigneEtUneLigneCacheeParCoursEtSemaine) {
  // The teacher with the most courses has three of them on Monday, Tuesday and Wednesday, and
  // is away for weeks 3 and 4 whole.
  std::map<std::uint32_t, std::vector<std::uint32_t>> coursDe;
  for (std::uint32_t c : ecole.Cours)
    for (std::uint32_t p : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
             base, c, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere()))
      coursDe[p].push_back(c);
  ASSERT_FALSE(coursDe.empty());
  const auto& [prof, siens] = *std::ranges::max_element(
      coursDe, [](const auto& x, const auto& y) { return x.second.size() < y.second.size(); });
  ASSERT_GE(siens.size(), 3u);
  for (std::uint32_t j = 0; j < 3; ++j) Placer(siens[j], j * GrilleDeBase(base).PasParJour + 2);
  Absence(GA_AbsProfesseur, prof, A(0, 3), A(DernierePlace(), 4));

  TListeAbsencesGrilleModele m(base);
  m.Remplir({{GA_AbsProfesseur, prof}});
  ASSERT_EQ(m.NombreVisibles(), 1u);
  const std::uint32_t principale = m.NumeroLigne(0);
  const TLigneListeAbsences l = *m.Ligne(0);
  EXPECT_EQ(l.LignePrincipale, principale);
  EXPECT_EQ(l.AvecDetail, 1);
  EXPECT_EQ(l.Deploye, 0);
  EXPECT_EQ(l.PlaceDebut, A(0, 3));

  // One hidden detail row per course and week, the steps summed on the main row.
  const std::vector<std::uint32_t> groupe = m.Groupe(principale);
  ASSERT_EQ(groupe.size(), 7u);  // the main row and six detail rows
  std::map<std::uint32_t, std::set<std::int32_t>> semainesParCours;
  std::uint32_t somme = 0, attendu = 0;
  std::uint32_t precedente = 0;
  for (std::size_t i = 1; i < groupe.size(); ++i) {
    const TLigneListeAbsences& d = *m.Lignes().Article(groupe[i]);
    EXPECT_EQ(d.Visible, 0);
    EXPECT_EQ(d.LignePrincipale, principale);
    EXPECT_GE(d.PlaceDebut, precedente);  // in place order
    precedente = d.PlaceDebut;
    EXPECT_EQ(d.PlaceFin - d.PlaceDebut + 1, d.DureeNonAssuree);
    for (std::int32_t s : {3, 4})
      if (d.Semaines.Contient(s)) semainesParCours[d.Cours].insert(s);
    somme += d.DureeNonAssuree;
  }
  for (const auto& [cours, semaines] : semainesParCours) {
    EXPECT_EQ(semaines, (std::set<std::int32_t>{3, 4})) << cours;
    attendu += 2 * TCours::GetDuree(base, cours);
  }
  EXPECT_EQ(groupe.size() - 1, 2 * semainesParCours.size());
  EXPECT_EQ(l.DureeNonAssuree, somme);
  EXPECT_EQ(somme, attendu);
  // Without substitutes: nothing to send, nobody replaces, replaceable, no subject to choose.
  EXPECT_EQ(l.AvecCourrier, 0);
  EXPECT_EQ(m.TexteRemplacementLigne(principale), "");
  EXPECT_TRUE(m.LigneRemplacable(principale));
  EXPECT_FALSE(m.MatiereModifiable(principale));
  EXPECT_EQ(m.SemainesLigne(principale), TypeDomaineHebdomadaire::Intervalle(3, 4));
  // Its interval is the absences' own text, over two days: both dates, "au" between them.
  const std::string intervalle = m.TexteIntervalleLigne(principale);
  EXPECT_EQ(intervalle, TPlacesAnnuelles(base).TexteIntervalleAbsence(A(0, 3), A(DernierePlace(), 4)));
  EXPECT_NE(intervalle.find(TraduireOuCle("FicGrAbsStrAu")), std::string::npos) << intervalle;
  EXPECT_EQ(intervalle.find(TraduireOuCle("FicGrAbsStrde")), std::string::npos) << intervalle;

  // Expanded, its detail rows follow it; a refill keeps it expanded; only a main row expands.
  EXPECT_FALSE(m.BasculerDeploiement(1));
  ASSERT_TRUE(m.BasculerDeploiement(0));
  EXPECT_EQ(m.NombreVisibles(), groupe.size());
  m.Remplir({{GA_AbsProfesseur, prof}});
  EXPECT_EQ(m.NombreVisibles(), groupe.size());
  EXPECT_EQ(m.Ligne(0)->Deploye, 1);
  EXPECT_TRUE(m.Ligne(0)->EstPrincipale(m.NumeroLigne(0)));
  EXPECT_FALSE(m.BasculerDeploiement(1));
  ASSERT_TRUE(m.BasculerDeploiement(0));
  EXPECT_EQ(m.NombreVisibles(), 1u);
  m.Remplir({{GA_AbsProfesseur, prof}});
  EXPECT_EQ(m.NombreVisibles(), 1u);
}

TEST_F(ListeAbsencesGrilleModele, UneClasseListeLesAbsencesDeSesPartiesSaufQuandLesPartiesSontDesLignes) {
  const std::uint32_t classe = ecole.Classes[0], partie = ecole.Parties[0];
  ASSERT_EQ(TAccesPartiesDeClasse::GetClasse(base, partie), classe);
  Absence(GA_AbsClasse, classe, A(0, 5), A(3, 5));
  Absence(GA_AbsPartie, partie, A(0, 6), A(3, 6));
  Absence(GA_AbsClasse, ecole.Classes[1], A(0, 7), A(3, 7));
  struct Cas {
    TRessourcesAbsence Selection;
    bool PartiesAffichees;
    std::vector<std::uint8_t> Genres;  // of the rows, in the list's order
  };
  const std::vector<Cas> cas = {
      {{{GA_AbsClasse, classe}}, false, {GA_AbsClasse, GA_AbsPartie}},
      {{{GA_AbsClasse, classe}}, true, {GA_AbsClasse}},
      {{{GA_AbsPartie, partie}}, false, {GA_AbsPartie}},
      {{{GA_AbsClasse, ecole.Classes[1]}, {GA_AbsClasse, classe}}, true, {GA_AbsClasse, GA_AbsClasse}},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    TListeAbsencesGrilleModele m(base);
    m.PartiesDeClasseAffichees = cas[i].PartiesAffichees;
    m.Remplir(cas[i].Selection);
    std::vector<std::uint8_t> genres;
    for (std::uint32_t r = 0; r < m.NombreVisibles(); ++r) {
      genres.push_back(m.Ligne(r)->Genre);
      EXPECT_EQ(m.Ligne(r)->AvecDetail, 0) << i;  // no detail rows but for teachers
      if (r > 0) EXPECT_LE(m.Ligne(r - 1)->RangClasse, m.Ligne(r)->RangClasse) << i;
    }
    EXPECT_EQ(genres, cas[i].Genres) << i;
  }
}

TEST(TexteRemplacementLigne, LesLignesDeDetailQuiDifferentDonnentTroisPlus) {
  using R = TRemplacementLigne;
  const R x{{7}, 0}, y{{8}, 0}, xMaintenu{{7}, RemplacementMaintenuLigne}, permanence{{}, RemplacementPermanenceLigne};
  struct Cas {
    std::vector<R> Details;
    std::vector<std::string> Noms;
    std::string Texte;
  };
  const std::vector<Cas> cas = {
      {{}, {}, ""},
      {{x, x}, {"DUPONT"}, "DUPONT"},
      {{x, y}, {"DUPONT", "MARTIN"}, "+++"},
      {{x, xMaintenu}, {"DUPONT"}, "+++"},  // the same teacher, once maintained
      {{xMaintenu, xMaintenu}, {"DUPONT"}, "Maintenu, DUPONT"},
      {{permanence}, {}, "Permanence"},
      {{x, R{}}, {"DUPONT"}, "+++"},  // one course replaced, the other not
  };
  for (std::size_t i = 0; i < cas.size(); ++i)
    EXPECT_EQ(TexteRemplacement(UnionRemplacements(cas[i].Details), cas[i].Noms, "Maintenu", "Permanence"),
              cas[i].Texte)
        << i;
  EXPECT_EQ(UnionRemplacements({x, y}).Professeurs, (std::set<std::uint32_t>{7, 8}));
}

}  // namespace
}  // namespace brevanor::test
