// The sent SMS list print's rows and recorded pages over a display of the tests: texts cut to
// their fields on a character, costs with three decimals, the period of the header, the column
// weights with and without the count, a month line spanning to the state column, and the period
// and titles on every page of a long list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/daily/FauxSMSEnvoyes.h"
#include "print/daily/SourcesListesImp.h"
#include "print/lists/OutilsListesImp.h"

namespace brevanor::test {
namespace {

constexpr TColor smsFoncee = 0xAA0004, smsLight = 0xAA0005, smsMoyen2 = 0xAA0006, smsClaire = 0xAA0007;

class SMSEnvoyesImp : public ::testing::Test {
 protected:
  TImprimableSMSEnvoyes& Imprimer(std::int32_t hauteur = 2000) {
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportOldListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    auto* i = Creer<TImprimableSMSEnvoyes>(*rapport);
    i->Couleurs.Foncee = smsFoncee;
    i->Couleurs.Light = smsLight;
    i->Couleurs.Moyen2 = smsMoyen2;
    i->Couleurs.Claire = smsClaire;
    i->Infos = &Affichage;
    rapport->AssocierImprimanteListe(*panneau);
    Services.Imprimante->ZoneEssai = {4000, hauteur};
    rapport->GetOptionsListe().AvecTitre = false;
    rapport->GetOptionsOldListe().NombreLignesEnTete = 3;
    rapport->CalculerEspaceColonnes();
    i->Lignes = ConstruireLignesSMS(Affichage);
    EXPECT_TRUE(rapport->ImprimerLignes(static_cast<std::int32_t>(i->Lignes.size()), false));
    return *i;
  }
  // The filled rectangles of a colour on a page, left to right.
  std::vector<TRect> Fonds(TColor couleur, std::size_t page = 0) const {
    std::vector<TRect> r;
    for (const auto& [rect, c] : Services.Pages.at(page).Fonds)
      if (c == couleur) r.push_back(rect);
    return r;
  }
  bool Contient(const std::string& t, std::size_t page = 0) const {
    for (const auto* v : {&Services.Pages.at(page).Libres, &Services.Pages.at(page).Textes})
      for (const auto& x : *v)
        if (x.Chaine.find(t) != std::string::npos) return true;
    return false;
  }

  TFauxSMSEnvoyes Affichage;
  TContexteImpression Impression;
  TServicesRapportLp Services;
  std::unique_ptr<TPanneauReglagesImpression> panneau;
  TPossede<TRapportOldListeZOK> rapport;
};

}  // namespace

TEST_F(SMSEnvoyesImp, TextsAreCutToTheirFieldsCostsHaveThreeDecimalsAndTheTotalRowEnds) {
  std::string texte;
  for (int i = 0; i < 30; ++i) texte += "éa";  // 60 characters, 90 bytes
  Affichage.Lignes = {TFauxSMSEnvoyes::SMS("MARTIN Léa", texte, 0.07),
                      {4, "d", "", "x", "t", "+33 6 00 00 00 01 99", "Erreur : numéro de destinataire invalide", 0,
                       1.2345}};
  Affichage.Total = 1.25;
  const auto lignes = ConstruireLignesSMS(Affichage);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0].Textes[3], texte.substr(0, 75));  // 50 characters, never inside one
  EXPECT_EQ(lignes[0].Textes[7], "0,070");
  EXPECT_TRUE(lignes[0].Textes[6].empty());
  EXPECT_EQ(lignes[1].Textes[4], "+33 6 00 00 ");
  EXPECT_EQ(lignes[1].Textes[5], "Erreur : numéro de d");
  EXPECT_EQ(lignes[2].Genre, TGenreLigneSMSImp::Total);
  EXPECT_EQ(lignes[2].Niveau, 0);
  EXPECT_EQ(lignes[2].Textes[7], "1,250");
  EXPECT_EQ(lignes[2].Numero, 3);
  // A group line's count; the period by its name, else by its dates.
  Affichage.Lignes = {{1, "janvier 2026", "", "", "", "", "", 12, 0.84}};
  EXPECT_EQ(ConstruireLignesSMS(Affichage)[0].Textes[6], "12");
  EXPECT_EQ(TextePeriodeSMS(Affichage), TraduireOuCle("WinConstPeriode") + " : " + TextePeriodeListe(46027, 46031));
  Affichage.Periode = "Trimestre 1";
  EXPECT_EQ(TextePeriodeSMS(Affichage), TraduireOuCle("WinConstPeriode") + " : Trimestre 1");
}

TEST_F(SMSEnvoyesImp, ThePlainListHasSevenColumnsWeighedOver830) {
  Affichage.Lignes = {TFauxSMSEnvoyes::SMS("MARTIN Léa", "Absence", 0.07)};
  Imprimer();
  // The column titles on silver, left to right: date, class, recipient, type, phone, state, cost.
  const auto titres = Fonds(clSilver);
  ASSERT_EQ(titres.size(), 7u);
  const std::int32_t poids[] = {150, 100, 150, 180, 100, 80, 70};
  const std::int32_t total = titres.back().Right - titres.front().Left;
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_NEAR(titres[i].Right - titres[i].Left, poids[i] * total / 830.0, 2.0) << i;
  EXPECT_TRUE(Contient(TraduireOuCle("FicAffSMSEnvoyesCoutTotal")));
  EXPECT_TRUE(Contient(TraduireOuCle("WinConstPeriode") + " : "));
}

TEST_F(SMSEnvoyesImp, AMonthLineSpansToTheStateColumnAndTheHeadersRepeatOnEveryPage) {
  Affichage.NiveauAffiche = 1;
  for (int m = 0; m < 40; ++m) Affichage.Lignes.push_back({1, "mois " + std::to_string(m), "", "", "", "", "", 3, 0.21});
  Imprimer(800);
  ASSERT_GE(Services.Pages.size(), 2u);
  // Eight columns; the month's cell runs from the date to the state column, its count and cost
  // beside it, all on the dark colour.
  const auto titres = Fonds(clSilver);
  ASSERT_EQ(titres.size(), 8u);
  const auto sombres = Fonds(smsFoncee);
  ASSERT_GE(sombres.size(), 3u);
  EXPECT_EQ(sombres[0].Left, titres[0].Left);
  EXPECT_EQ(sombres[0].Right, titres[5].Right);
  EXPECT_EQ(sombres[1].Left, titres[6].Left);
  for (std::size_t p = 0; p < Services.Pages.size(); ++p) {
    EXPECT_TRUE(Contient(TraduireOuCle("WinConstPeriode") + " : ", p)) << p;
    EXPECT_TRUE(Contient(TraduireOuCle("WinAffSMSEnvoyesEtat"), p)) << p;
  }
  EXPECT_TRUE(Contient(TraduireOuCle("FicAffSMSEnvoyesCoutTotal"), Services.Pages.size() - 1));
}

}  // namespace brevanor::test
