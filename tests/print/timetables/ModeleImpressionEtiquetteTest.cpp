// The label print dialog's rules: the counts and sizes refitted to the page, margins and
// gutters put back when the labels no longer fit, the preview's values, the validation of
// both modes, the recipients offered by the current display and the saving at close.
#include "print/timetables/models/ModeleImpressionEtiquette.h"

#include <gtest/gtest.h>

#include "OutilsEtiquettesEssai.h"
#include "print/timetables/GenresRessourcesImp.h"

using namespace brevanor;

namespace {

// Mail-merge data whose recipients are given; the count asked is recorded.
struct PublipostageEssai : IInfosPublipostage {
  // Indexed by family, 0 to 2. Both accessors go through at(), so a family outside that range,
  // negative included, throws std::out_of_range and fails the test instead of reading stray
  // memory.
  std::array<std::int32_t, 3> Familles{0, 0, 0};
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Destinataires;
  std::int32_t SelectionDemandee = -1;
  void SetFamille(std::int32_t f, std::int32_t e) override { Familles.at(static_cast<std::size_t>(f)) = e; }
  std::int32_t Famille(std::int32_t f) const override { return Familles.at(static_cast<std::size_t>(f)); }
  std::int32_t NombreDestinataires(std::int32_t selection, std::uint8_t) override {
    SelectionDemandee = selection;
    return static_cast<std::int32_t>(Destinataires.size());
  }
  std::pair<std::uint32_t, std::uint8_t> Destinataire(std::int32_t i) override {
    return Destinataires.at(static_cast<std::size_t>(i));
  }
};

class ModeleImpressionEtiquetteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    impression = std::make_unique<TImpressionEtiquettes>(contexte, TTextesEnTeteRapport{}, services, &adresses);
    // The callback receives the text first and the title second, but the record puts the title in
    // front, as title|text. Expectations match the whole string or cut it at the first '|' to
    // check the title alone.
    contexte.AfficherMessage = [this](const std::string& t, const std::string& titre) {
      messages.push_back(titre + "|" + t);
    };
  }
  // The callbacks are in place before Ouvrir runs. Without p the model works as a configuration
  // dialog, with p as a print dialog. It is built over the fixture's *impression, so two models
  // made in one test share the same settings unless the test replaces impression in between.
  std::unique_ptr<TModeleImpressionEtiquette> Modele(IInfosPublipostage* p = nullptr, TProprietes* sac = nullptr) {
    auto m = std::make_unique<TModeleImpressionEtiquette>(*impression, p);
    m->AfficherMessage = contexte.AfficherMessage;
    m->Confirmer = [this](const std::string& t, const std::string& titre) {
      questions.push_back(titre + "|" + t);
      return oui;
    };
    // An empty third argument matches whatever the display is. The fixture's strings are read at
    // call time, so a test can change them after opening the dialog.
    m->EstAffichageCourant = [this](const std::string& g, const std::string& o, const std::string& a) {
      return g == groupe && o == onglet && (a.empty() || a == affichage);
    };
    m->PaysParDefaut = [] { return std::string("FRANCE"); };
    m->Ouvrir(sac);
    return m;
  }
  TContexteImpression contexte;
  essai::TServicesEtiquettesEssai services;
  essai::TAdressesEtiquettesEssai adresses;
  std::unique_ptr<TImpressionEtiquettes> impression;
  std::vector<std::string> messages, questions;
  bool oui = true;
  std::string groupe, onglet, affichage;
};

}  // namespace

TEST_F(ModeleImpressionEtiquetteTest, CountsAcrossRefitTheWidthAndATooNarrowLabelRefitsTheCount) {
  auto m = Modele();
  EXPECT_EQ(impression->GetRapport().Options().Orientation, 0);
  EXPECT_EQ(m->TexteTotal(), "soit un total de 16 étiquettes");
  m->SaisirNombre(true, 3);
  // Sizes are in tenths of a millimetre: 2100 / 3 = 700. Three labels at the former 1050 would
  // need 3150, so the width gives way and the count typed stays.
  EXPECT_EQ(impression->Rendu().Largeur, 700);
  EXPECT_EQ(m->TexteTaille(true), "70.0");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(m->ValeursApercu().NombreX, 3);

  // 30 across would make labels of 7 mm: the limit, 10 mm, and as many as fit.
  m->SaisirNombre(true, 30);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Valeur limite atteinte !|La largeur minimale d'une étiquette ne peut être inférieure à 10 mm.");
  EXPECT_EQ(impression->Rendu().Largeur, 100);
  EXPECT_EQ(m->TexteTaille(true), "10.0");
  // 2100 / 100 = 21: once the width is held at its minimum, it is the count that gives way.
  EXPECT_EQ(impression->Planche().NombreEtiquettesX, 21);
  EXPECT_TRUE(impression->TaillesCompatibles(true));

  // Down, the same with the height; one label in all.
  m->SaisirNombre(false, 1);
  // A lower count does not make the labels grow: one row keeps 370 of the 2970 available, and one
  // column keeps the 100 left by the previous entry.
  EXPECT_EQ(impression->Rendu().Hauteur, 370);
  m->SaisirNombre(true, 1);
  EXPECT_EQ(impression->Rendu().Largeur, 100);
  EXPECT_EQ(m->TexteTotal(), "soit une seule étiquette");
}

TEST_F(ModeleImpressionEtiquetteTest, ASizeTypedIsKeptBetweenTenMillimetresAndTheRoom) {
  auto m = Modele();
  m->SaisirTaille(true, 5);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Valeur impossible !|En tenant compte des marges et gouttières définies, la largeur d'une étiquette doit "
            "être comprise en 10 et 210 mm.");
  EXPECT_EQ(impression->Rendu().Largeur, 100);
  EXPECT_EQ(impression->Planche().NombreEtiquettesX, 2);
  // A height that no longer fits 8 rows: as many rows as fit.
  m->SaisirTaille(false, 60.4);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(impression->Rendu().Hauteur, 604);
  // 5 x 604 = 3020 exceeds 2970 and 4 x 604 = 2416 fits. The size typed is within bounds, so
  // dropping rows gives no new message.
  EXPECT_EQ(impression->Planche().NombreEtiquettesY, 4);
  // Past the room: the room, with the message.
  m->SaisirTaille(false, 400);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(impression->Rendu().Hauteur, 2970);
  EXPECT_EQ(impression->Planche().NombreEtiquettesY, 1);
}

TEST_F(ModeleImpressionEtiquetteTest, MarginsAreCutToTheCapAndPutBackWithGuttersWhenTheLabelsNoLongerFit) {
  auto m = Modele();
  // One 50 mm label leaves 160 mm across, more than the 140 mm cap on the two margins, so it is
  // the cap that cuts the second margin and not the label.
  m->SaisirNombre(true, 1);
  m->SaisirTaille(true, 50);
  m->SaisirMarge(0, 99);
  m->SaisirMarge(2, 99);
  EXPECT_EQ(m->MargeMm(0), 99);
  EXPECT_EQ(m->MargeMm(2), 41);  // two thirds of 210 mm: 140 mm for both
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(impression->GetRapport().Options().Marges.Valeurs[2], impression->Planche().Marges.Valeurs[2]);
  const TApercuEtiquettes a = m->ValeursApercu();
  EXPECT_EQ(a.MargeGauche, 99);
  EXPECT_EQ(a.MargeDroite, 41);
  EXPECT_EQ(a.LargeurPage, 210);
  EXPECT_EQ(a.HauteurPage, 297);

  // Two labels of 105 mm: any margin across is refused and the old one comes back.
  TImpressionEtiquettes autre(contexte, TTextesEnTeteRapport{}, services, &adresses);
  // Built without the fixture's helper, so its message callback has to be set by hand. It fills
  // the same messages vector, still empty at this point.
  TModeleImpressionEtiquette n(autre, nullptr);
  n.AfficherMessage = contexte.AfficherMessage;
  n.Ouvrir(nullptr);
  n.SaisirMarge(0, 20);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Modification impossible !|La marge saisie est incompatible avec le nombre d'étiquettes et/ou leur taille, "
            "vous devez : \r\n  - définir une marge plus petite,\r\n  - ou réduire le nombre d'étiquettes et/ou leur "
            "taille.");
  EXPECT_EQ(n.MargeMm(0), 0);
  n.SaisirMarge(1, 1);  // 8 x 37 mm and 1 mm fill 297 mm
  EXPECT_EQ(n.MargeMm(1), 1);
  // 2 x 105 mm already fill the width, so 5 mm between them would need 215 and the gutter goes
  // back to 0.
  n.SaisirGouttiere(true, 5);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].substr(0, messages[1].find('|')), "Modification impossible !");
  EXPECT_NE(messages[1].find("La gouttière saisie"), std::string::npos);
  EXPECT_EQ(n.GouttiereMm(true), 0);
  n.SaisirGouttiere(false, 0);
  // A row has to go first: 8 x 37 mm and the 1 mm margin leave nothing. With seven, 259 + 1 + 6 x
  // 3 = 278 mm fits in 297.
  n.SaisirNombre(false, 7);
  n.SaisirGouttiere(false, 3);
  EXPECT_EQ(n.GouttiereMm(false), 3);
  EXPECT_DOUBLE_EQ(autre.Options().Gouttieres.Vertical(), 0.3);  // the printable's gap between rows
  EXPECT_EQ(n.ValeursApercu().EcartLignes, 3);
}

TEST_F(ModeleImpressionEtiquetteTest, TheOrientationRefitsTheSizesAndTheOrderIsKept) {
  auto m = Modele();
  m->ChoisirOrientation(true);
  EXPECT_EQ(impression->GetRapport().TaillePapierX, 2970);
  // Turned, the page is 2970 x 2100. Two widths of 1050 still fit and are kept; eight heights of
  // 370 would need 2960, so the height becomes 2100 / 8 = 262.5, cut to 262.
  EXPECT_EQ(impression->Rendu().Largeur, 1050);
  EXPECT_EQ(impression->Rendu().Hauteur, 262);
  EXPECT_TRUE(m->ValeursApercu().Paysage);
  EXPECT_EQ(m->ValeursApercu().LargeurPage, 297);
  m->ChoisirOrdre(OrdreDeHautEnBas);
  EXPECT_EQ(impression->Options().OrdreParcours, OrdreDeHautEnBas);
  m->ChoisirPolice("Courier");
  m->ChoisirTaillePolice(12);
  m->CocherGras(true);
  EXPECT_EQ(impression->Options().Police.Nom, "Courier");
  EXPECT_EQ(impression->Options().Police.TailleSouhaitee, 12);
  EXPECT_TRUE(impression->Rendu().AvecStyleBold);
}

TEST_F(ModeleImpressionEtiquetteTest, AConfigurationValidatesWhatFitsAndACancelKeepsTheStoredOptions) {
  auto sac = CreerPossede<TProprietes>();
  {
    auto m = Modele(nullptr, sac.get());
    EXPECT_FALSE(m->AvecDestinataires);
    m->SaisirNombre(true, 3);
    EXPECT_TRUE(m->Valider(false));
    m->Fermer(sac.get());
  }
  EXPECT_EQ(sac->LireEntier("Imprimable1.OptionsImprimable.RenduPlanche.NombreEtiquettesX", 0), 3);
  {
    auto m = Modele(nullptr, sac.get());
    EXPECT_EQ(impression->Planche().NombreEtiquettesX, 3);
    m->SaisirNombre(true, 4);
    // After a cancel, Fermer is still given the bag but leaves the stored 3 in place, although 4
    // was entered.
    m->Annuler();
    EXPECT_TRUE(m->Annule);
    m->Fermer(sac.get());
  }
  EXPECT_EQ(sac->LireEntier("Imprimable1.OptionsImprimable.RenduPlanche.NombreEtiquettesX", 0), 3);
  // Sizes that no longer fit (set behind the entries' back) are refused at validation.
  auto m = Modele(nullptr, sac.get());
  // Written straight into the renderer, so no entry refits it: three labels of 1050 need 3150 in
  // 2100. Valider checks the fit itself and refuses.
  impression->Rendu().Largeur = 1050;
  EXPECT_FALSE(m->Valider(false));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().substr(0, messages.back().find('|')), "Validation impossible !");
}

TEST_F(ModeleImpressionEtiquetteTest, AStoredLayoutThatNoLongerFitsIsRefittedAtShow) {
  auto sac = CreerPossede<TProprietes>();
  {
    auto m = Modele();
    // Bypasses SaisirNombre, which would have narrowed the labels, so that the bag receives a
    // count and a width that do not go together.
    impression->Planche().NombreEtiquettesX = 3;  // three of 105 mm
    impression->EcrireOptions(*sac);
  }
  // With a new printable, the count of 3 can come from the bag alone. The refit keeps it and
  // narrows the labels, 2100 / 3 = 700.
  impression = std::make_unique<TImpressionEtiquettes>(contexte, TTextesEnTeteRapport{}, services, &adresses);
  auto m = Modele(nullptr, sac.get());
  EXPECT_EQ(impression->Planche().NombreEtiquettesX, 3);
  EXPECT_EQ(impression->Rendu().Largeur, 700);
}

TEST_F(ModeleImpressionEtiquetteTest, APrintWithoutRecipientSaysSoAndTheDialogStaysOpen) {
  PublipostageEssai p;
  auto m = Modele(&p);
  EXPECT_TRUE(m->AvecDestinataires);
  m->SelectionDestinataires = 2;
  // The count comes back 0, so validation stops before the question about loading the sheets and
  // before any preview.
  EXPECT_FALSE(m->Valider(false));
  EXPECT_EQ(p.SelectionDemandee, 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Impression impossible|Aucune donnée à imprimer");
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(services.Apercus, 0);
  // Closing the print mode saves the edits.
  m->Annuler();
  EXPECT_FALSE(m->Annule);
}

TEST_F(ModeleImpressionEtiquetteTest, TheRecipientsOfTheDisplayArePrintedAfterTheQuestion) {
  PublipostageEssai p;
  p.Destinataires = {{1, 1}, {2, 2}};
  adresses.Simples(2);
  adresses.Adresses[2].Pays = "FRANCE";
  groupe = "ZOKANNUEL", onglet = "ELEVE", affichage = "RESP";
  auto m = Modele(&p);
  oui = false;
  // The user declines, yet the families and the default country are already set, as the checks
  // below show.
  EXPECT_FALSE(m->Valider(false));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            "Impression des étiquettes|Veuillez engager les planches d'étiquettes dans votre imprimante.\r\n\r\n"
            "Continuer l'impression ?");
  // The guardians' display of the students' tab offers the guardians only.
  EXPECT_EQ(p.Familles, (std::array<std::int32_t, 3>{-1, 0, -1}));
  EXPECT_EQ(impression->Rendu().PaysParDefaut, "FRANCE");

  // The preview asks nothing and shows the recipients' labels, in their print kinds.
  EXPECT_TRUE(m->Valider(true));
  EXPECT_EQ(questions.size(), 1u);
  ASSERT_NE(services.Trouver("Nom 1"), nullptr);
  ASSERT_NE(services.Trouver("Nom 2"), nullptr);
  const TTableRessourcesImp& t = *impression->Imprimable().Sources().Ressources;
  ASSERT_EQ(t.Nombre(), 2);
  EXPECT_EQ(t.GetGenre(0), ResponsableImp);
  EXPECT_EQ(t.GetGenre(1), EleveImp);

  struct Cas {
    const char *Groupe, *Onglet, *Affichage;
    std::array<std::int32_t, 3> Familles;
  };
  // In the first three cases 0 marks a family offered and -1 one that is not. The last display
  // matches no rule, so the 5s put in before the call come back unchanged.
  const Cas cas[] = {{"QUOTI", "PROF", "", {0, -1, -1}},
                     {"CONS", "ELEVE", "LISTE", {-1, -1, 0}},
                     {"RENC", "RESP", "", {-1, 0, -1}},
                     {"ZOKANNUEL", "SALLE", "", {5, 5, 5}}};
  for (const Cas& c : cas) {
    groupe = c.Groupe, onglet = c.Onglet, affichage = c.Affichage;
    // 5 is neither of the values written in these cases, so a family left alone can be told from
    // one that was set. The display is looked up again at this validation, without reopening the
    // dialog.
    p.Familles = {5, 5, 5};
    (void)m->Valider(true);
    EXPECT_EQ(p.Familles, c.Familles) << c.Groupe << " " << c.Onglet;
  }
}
