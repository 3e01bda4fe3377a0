// The student identity window's model on a school built by orders: the card's birth line (no
// "Né(e)" without date, town and nationality; "(Majeur)" from the 18th birthday on), the names
// joined and the schooling lines; the consent switched; for several students the lists' items,
// a value chosen for all, the nationality chosen by its country, the grey SMS box and the
// students without mobile, the sex given back from the analysis, and a refused switch leaving
// the saved base as it was.
#include <gtest/gtest.h>

#include <functional>

#include "model/administration/Villes.h"
#include "model/people/Pays.h"
#include "platform/Dates.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"
#include "ui/sheets/students/models/FicheIdentiteEleve.h"

namespace brevanor::test {
namespace {

class FicheIdentiteEleveTest : public ::testing::Test, protected TEcoleFichesEleves {
 protected:
  void SetUp() override { Monter(); }
  void TearDown() override { Demonter(); }
  void Changer(std::size_t i, const std::function<void(TypeEleve&)>& changement) {
    TypeEleve e = Fiche(i);
    changement(e);
    ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return ModifierEleveSurCopie(base, Eleves.at(i), e, r); }));
  }
};

TEST_F(FicheIdentiteEleveTest, LigneDeNaissanceMajeurEtScolarite) {
  // Nothing of the birth known: no "Né(e)".
  TVueIdentiteEleve v = LireVueIdentiteEleve(base, Eleves[0]);
  EXPECT_TRUE(v.Existe);
  EXPECT_EQ(v.Nom, "MARTIN Léa Anne");
  EXPECT_TRUE(v.Ne.empty());
  EXPECT_TRUE(v.DateNaissance.empty() && v.LieuNaissance.empty() && v.Nationalite.empty() && v.Majeur.empty());
  EXPECT_FALSE(v.SortieVisible);

  // Each part alone shows "Né(e)"; the nationality by its country's name.
  Changer(1, [&](TypeEleve& e) { e.PaysNat = Pays[0]; });
  v = LireVueIdentiteEleve(base, Eleves[1]);
  EXPECT_EQ(v.Ne, "Né(e)");
  EXPECT_EQ(v.Nationalite, "- Allemagne");
  EXPECT_TRUE(v.DateNaissance.empty());

  const double naissance = platform::EncoderDate(2008, 3, 15);
  Changer(0, [&](TypeEleve& e) {
    e.Date = naissance;
    e.VilleNaissance = Villes[1];
    EcrireTexteCourt(&e.Prenom2, LongueurNomEleve, "Marie");
    e.Sexe = 1;
    e.DateSortieEtablissement = platform::EncoderDate(2026, 2, 1);
    e.MotifSortie = Motifs[0];
    e.Provenance = Provenances[1];
  });
  const std::string date = platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, naissance);
  struct {
    double Jour;
    bool Majeur;
  } const jours[] = {{platform::EncoderDate(2026, 3, 15), true},
                     {platform::EncoderDate(2026, 3, 14), false},
                     {platform::EncoderDate(2027, 1, 1), true}};
  for (const auto& j : jours) {
    v = LireVueIdentiteEleve(base, Eleves[0], j.Jour);
    EXPECT_EQ(v.Majeur, j.Majeur ? "(Majeur)" : "") << j.Jour;
  }
  EXPECT_EQ(v.Nom, "MARTIN Léa Anne Marie");
  EXPECT_TRUE(v.Feminin);
  EXPECT_EQ(v.Ne, "Né(e)");
  EXPECT_EQ(v.DateNaissance, "le " + date);
  EXPECT_EQ(v.LieuNaissance, "à " + TVille::GetLibelleAvecDepartement(base, Villes[1]));
  EXPECT_TRUE(v.SortieVisible);
  EXPECT_EQ(v.Sortie, "Sortie de l'établissement le " +
                          platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte,
                                                 platform::EncoderDate(2026, 2, 1)));
  EXPECT_EQ(v.Motif, " (Motif : Déménagement)");
  EXPECT_EQ(v.Provenance, "Autre lycée");
  // A reason without a date still shows the line, with its reason only.
  Changer(0, [&](TypeEleve& e) { e.DateSortieEtablissement = 0; });
  v = LireVueIdentiteEleve(base, Eleves[0]);
  EXPECT_TRUE(v.SortieVisible);
  EXPECT_TRUE(v.Sortie.empty());
  EXPECT_FALSE(LireVueIdentiteEleve(base, 4242).Existe);
}

TEST_F(FicheIdentiteEleveTest, ConsentementBasculeParSonOrdre) {
  bool accepte = false;
  ASSERT_TRUE(BasculerAccepteSMSEleve(base, Eleves[2], accepte));
  EXPECT_TRUE(accepte);
  EXPECT_EQ(Fiche(2).AvecSMS, 1);
  ASSERT_TRUE(BasculerAccepteSMSEleve(base, Eleves[2], accepte));
  EXPECT_FALSE(accepte);
  EXPECT_EQ(Fiche(2).AvecSMS, 0);
  EXPECT_FALSE(BasculerAccepteSMSEleve(base, 4242, accepte));
  EXPECT_EQ(TitreIdentiteEleve(1), "Identité");
  EXPECT_EQ(TitreIdentiteEleve(3), "Identité (3 élèves sélectionnés)");
}

TEST_F(FicheIdentiteEleveTest, ListesDeLaSelectionEtValeurPourTous) {
  Changer(0, [&](TypeEleve& e) { e.VilleNaissance = Villes[2]; e.Provenance = Provenances[0]; });
  Changer(1, [&](TypeEleve& e) { e.VilleNaissance = Villes[2]; e.MotifSortie = Motifs[1]; });
  TModeleIdentiteMulti m(base);
  m.AnalyserSelection({Eleves[0], Eleves[1]});
  const TListeGenre& villes = m.Liste(ListeIdentiteMulti::LieuNaissance);
  ASSERT_GE(villes.size(), 5u);
  EXPECT_EQ(villes[0].first, "Tel quel");
  EXPECT_EQ(villes[1], (std::pair<std::string, std::uint32_t>{"Aucune", 0}));
  EXPECT_EQ(villes[static_cast<std::size_t>(m.Item(ListeIdentiteMulti::LieuNaissance))].second, Villes[2]);
  EXPECT_EQ(m.Item(ListeIdentiteMulti::Provenance), 0) << "they differ";
  EXPECT_EQ(m.Item(ListeIdentiteMulti::MotifSortie), 0);
  EXPECT_EQ(m.Item(ListeIdentiteMulti::Nationalite), 1) << "none for both";
  EXPECT_EQ(m.Liste(ListeIdentiteMulti::Provenance)[1].first, "Aucune provenance");
  EXPECT_EQ(m.Liste(ListeIdentiteMulti::MotifSortie)[1].first, "Aucun motif de sortie");
  EXPECT_EQ(m.DateSortie, 0);

  // "Tel quel" sends nothing; "Aucun motif de sortie" gives 0 to both.
  Sauver();
  EXPECT_FALSE(m.ChoisirItem(ListeIdentiteMulti::MotifSortie, 0));
  AttendreBaseInchangee();
  EXPECT_TRUE(m.ChoisirItem(ListeIdentiteMulti::MotifSortie, 1));
  EXPECT_EQ(Fiche(1).MotifSortie, 0u);
  // The nationality editor chose a country whose nationality text differs from its name: its
  // item is found by its number and applied.
  const int item = m.ItemDeReference(ListeIdentiteMulti::Nationalite, Pays[0]);
  ASSERT_GT(item, 1);
  EXPECT_EQ(m.Liste(ListeIdentiteMulti::Nationalite)[static_cast<std::size_t>(item)].first, "Zélandaise");
  EXPECT_TRUE(m.ChoisirItem(ListeIdentiteMulti::Nationalite, item));
  EXPECT_EQ(Fiche(0).PaysNat, Pays[0]);
  EXPECT_EQ(Fiche(1).PaysNat, Pays[0]);
  // An origin found by its label.
  const int provenance = m.ItemDeReference(ListeIdentiteMulti::Provenance, Provenances[1]);
  EXPECT_EQ(m.Liste(ListeIdentiteMulti::Provenance)[static_cast<std::size_t>(provenance)].first, "Autre lycée");
  EXPECT_TRUE(m.AppliquerDateSortie(platform::EncoderDate(2026, 6, 30)));
  m.AnalyserSelection({Eleves[0], Eleves[1]});
  EXPECT_EQ(m.DateSortie, platform::EncoderDate(2026, 6, 30));
  EXPECT_EQ(m.Item(ListeIdentiteMulti::Nationalite), item);
}

TEST_F(FicheIdentiteEleveTest, CaseSMSGriseeEtSansPortableCompte) {
  Changer(0, [&](TypeEleve& e) {
    EcrireTexteCourt(&e.Telephone, LongueurTelephoneEleve, "0601020304");
    e.AvecSMS = 1;
  });
  TModeleIdentiteMulti m(base);
  m.AnalyserSelection({Eleves[0], Eleves[1]});
  EXPECT_EQ(m.EtatCaseSMS(), (TEtatCaseMultiSelection{true, CaseGrisee}));
  Messages.clear();
  EXPECT_TRUE(m.AppliquerAccepteSMS(CaseCochee));
  EXPECT_EQ(Messages, (std::vector<std::string>{"1 élève(s) n'ont pas de téléphone"}));
  EXPECT_EQ(Fiche(0).AvecSMS, 1);
  EXPECT_EQ(Fiche(1).AvecSMS, 0) << "no mobile, no consent";
  EXPECT_TRUE(m.AppliquerAccepteSMS(CaseNonCochee));
  EXPECT_EQ(Fiche(0).AvecSMS, 0);
  EXPECT_TRUE(m.AppliquerAccepteSMS(CaseGrisee));  // each its own of the analysis
  EXPECT_EQ(Fiche(0).AvecSMS, 1);
  EXPECT_EQ(Fiche(1).AvecSMS, 0);
}

TEST_F(FicheIdentiteEleveTest, TelQuelRendASonEleveSonSexe) {
  Changer(0, [&](TypeEleve& e) { e.Sexe = 1; });
  TModeleIdentiteMulti m(base);
  m.AnalyserSelection({Eleves[0], Eleves[1], Eleves[2]});
  EXPECT_EQ(m.IndexSexe(), 0);
  EXPECT_EQ(ListeSexesMulti()[0].first, "Tel quel");
  EXPECT_TRUE(m.AppliquerSexe(2));
  EXPECT_EQ(Fiche(0).Sexe, 0);
  EXPECT_TRUE(m.AppliquerSexe(0));
  EXPECT_EQ(Fiche(0).Sexe, 1);
  EXPECT_EQ(Fiche(1).Sexe, 0);
  EXPECT_TRUE(m.AppliquerSexe(1));
  m.AnalyserSelection({Eleves[1], Eleves[2]});
  EXPECT_EQ(m.IndexSexe(), 1) << "all female";
}

TEST_F(FicheIdentiteEleveTest, UnBasculementRefuseLaisseLaBaseEnregistreeIntacte) {
  // The second group's order is refused (its student was deleted after the analysis): the
  // first group's change is rolled back with it, and the refusal is shown.
  Changer(0, [&](TypeEleve& e) {
    EcrireTexteCourt(&e.Telephone, LongueurTelephoneEleve, "0601020304");
    e.AvecSMS = 1;
  });
  Changer(1, [&](TypeEleve& e) { EcrireTexteCourt(&e.Telephone, LongueurTelephoneEleve, "0605060708"); });
  TModeleIdentiteMulti m(base);
  m.AnalyserSelection({Eleves[0], Eleves[1]});
  ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return TEleve::Supprimer(base, Eleves[0], false, r); }));
  Sauver();
  Messages.clear();
  EXPECT_FALSE(m.AppliquerAccepteSMS(CaseCochee));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Fiche(1).AvecSMS, 0);
  AttendreBaseInchangee();
}

}  // namespace
}  // namespace brevanor::test
