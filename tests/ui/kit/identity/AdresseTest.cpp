/*
 * Checks the panels that edit and display a postal address, with the combos and choice buttons for
 * city and country, first on hand-made lists and then on cities and countries created in a new
 * base. Values go in through setters, which raise no change event, or through simulated clicks,
 * keys and combo choices, which do. The click that opens an in-place editor returns only when the
 * editing has ended, so the steps to run inside the editor are queued with Ensuite before the
 * click. The last tests connect the panels to the base through callbacks and read the painted
 * window pixel by pixel.
 */
#include <QApplication>
#include <QTest>

#include "containers/Liste.h"
#include "core/services/Resultat.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Pays.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsBaseNouvelle.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/identity/AdresseUtilitaires.h"
#include "ui/kit/lists/EditeursCellule.h"

namespace brevanor {
namespace {

using AdresseKit = KitTest;
using adresses::TListeTextesNumeros;

// The open in-place text editor of the kit.
QLineEdit* editeur(TContexteKit& k) { return static_cast<QLineEdit*>(k.EditeurTexte); }

void relacher(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

// Position and number differ on purpose: Lyon is at index 2 with number 3, Annecy at index 1 with
// number 7, so a mix-up of the two shows.
const TListeTextesNumeros villes{{"Aucune", 0}, {"Annecy", 7}, {"Lyon", 3}};
const TListeTextesNumeros pays{{"Aucun", 0}, {"Belgique", 2}, {"France", 1}};

TEST_F(AdresseKit, TheLineCountIsKeptToTenAndItsChangeEmptiesTheLines) {
  TBVSkinPanelAdresseEdition p;
  p.SetIemeAdresse(1, "1 rue Haute");
  p.SetIemeAdresse(2, "BP 4");
  p.SetNbLignesAdresse(12);
  EXPECT_EQ(p.NbLignesAdresse(), 10u);
  // Twelve is cut to ten, and the two texts set before are gone: a change of the count starts from
  // empty lines, so texts have to be set after it.
  EXPECT_EQ(p.Lignes(), std::vector<std::string>(10));
  EXPECT_TRUE(p.LigneAdresse(0)->Caption.isEmpty());
  for (std::uint32_t i = 0; i < 10; ++i) EXPECT_FALSE(p.LigneAdresse(i)->isHidden()) << i;
  // Zero is accepted and hides the whole block. Going back to 3 shows the first three line
  // controls; the others stay in existence, hidden, so LigneAdresse(3) can still be asked for.
  p.SetNbLignesAdresse(0);
  EXPECT_TRUE(p.BlocAdresse()->isHidden());
  p.SetNbLignesAdresse(3);
  EXPECT_FALSE(p.BlocAdresse()->isHidden());
  EXPECT_FALSE(p.LigneAdresse(2)->isHidden());
  EXPECT_TRUE(p.LigneAdresse(3)->isHidden());
  EXPECT_EQ(p.Disposition().Lignes.size(), 3u);
}

TEST_F(AdresseKit, LinesOutsideOneToTenRaiseTheRangeErrorAndChangeNothing) {
  TBVSkinPanelAdresseEdition p;
  p.SetIemeAdresse(6, "six");
  EXPECT_EQ(p.IemeAdresse(6), "six");
  EXPECT_EQ(p.IemeAdresse(9), "");
  EXPECT_EQ(p.LigneAdresse(5)->Caption, "six");
  // Just below, just above and far above the range. The reads and writes throw before anything is
  // stored, as the size of 6 afterwards shows.
  for (std::uint32_t i : {0u, 11u, 1000000u}) {
    EXPECT_THROW(p.IemeAdresse(i), EErreurEtendue) << i;
    EXPECT_THROW(p.SetIemeAdresse(i, "x"), EErreurEtendue) << i;
  }
  EXPECT_EQ(p.Lignes().size(), 6u);
  TBVSkinPanelAdresseVisualisation v;
  EXPECT_THROW(v.SetIemeAdresse(11, "x"), EErreurEtendue);
  EXPECT_EQ(v.Adresse().size(), 3u);  // the sample lines
}

TEST_F(AdresseKit, EnterAndTabMoveTheEditingOnToThePostalCodeAndTheCity) {
  QWidget fenetre;
  TBVSkinPanelAdresseEdition p(&fenetre);
  p.resize(p.sizeHint());
  fenetre.resize(p.sizeHint());
  // The window has to be shown and active, or Qt would report no focus widget for the check on the
  // city combo.
  fenetre.show();
  QApplication::setActiveWindow(&fenetre);
  std::vector<std::pair<std::uint32_t, std::string>> lignes;
  std::vector<std::string> codes;
  p.SurIemeAdresseChanged = [&](std::uint32_t i, const std::string& v) { lignes.emplace_back(i, v); };
  p.SurCodePostalChanged = [&](const std::string& v) { codes.push_back(v); };
  // Enter on line 2 opens line 3, Escape there ends.
  Ensuite([&] {
    ASSERT_EQ(Kit->EditeurTexte->parentWidget(), p.LigneAdresse(1));
    Ensuite([&] {
      ASSERT_EQ(Kit->EditeurTexte->parentWidget(), p.LigneAdresse(2));
      QTest::keyClick(editeur(*Kit), Qt::Key_Escape);
    });
    QTest::keyClicks(editeur(*Kit), "Batiment B");
    QTest::keyClick(editeur(*Kit), Qt::Key_Return);
  });
  relacher(p.LigneAdresse(1));
  EXPECT_EQ(lignes, (std::vector<std::pair<std::uint32_t, std::string>>{{2, "Batiment B"}}));
  EXPECT_EQ(p.LigneAdresse(1)->Caption, "Batiment B");
  // Enter on line 4 opens the postal code; Tab there focuses the city combo.
  Ensuite([&] {
    Ensuite([&] {
      ASSERT_EQ(Kit->EditeurTexte->parentWidget(), p.SaisieCodePostal());
      // No length was set for the postal code, so this is the panel's starting limit.
      EXPECT_EQ(editeur(*Kit)->maxLength(), 8);
      QTest::keyClicks(editeur(*Kit), "74000");
      QTest::keyClick(editeur(*Kit), Qt::Key_Tab);
    });
    QTest::keyClicks(editeur(*Kit), "BP 7");
    QTest::keyClick(editeur(*Kit), Qt::Key_Return);
  });
  relacher(p.LigneAdresse(3));
  EXPECT_EQ(lignes.back(), (std::pair<std::uint32_t, std::string>{4, "BP 7"}));
  EXPECT_EQ(codes, std::vector<std::string>{"74000"});
  EXPECT_EQ(p.CodePostal(), "74000");
  // Tab closes the postal code's editor after storing its text, and the focus goes to the combo,
  // where no in-place editor is needed.
  EXPECT_FALSE(SaisieOuverte());
  EXPECT_EQ(QApplication::focusWidget(), p.ComboVille());
  // Focusing the panel opens the first line.
  Ensuite([&] {
    EXPECT_EQ(Kit->EditeurTexte->parentWidget(), p.LigneAdresse(0));
    QTest::keyClick(editeur(*Kit), Qt::Key_Escape);
  });
  p.SetFocus();
  // Without the postal-code row, Enter on the last line ends the editing.
  p.SetAvecVille(false);
  Ensuite([&] { QTest::keyClick(editeur(*Kit), Qt::Key_Return); });
  relacher(p.LigneAdresse(3));
  EXPECT_FALSE(SaisieOuverte());
  // A click on a line while another editor is open only closes that editor.
  bool seul = false;
  Ensuite([&] {
    relacher(p.LigneAdresse(0));  // ends the open editor, opens none on the line
    seul = Kit->EditeurTexte != nullptr && Kit->EditeurTexte->parentWidget() == &fenetre;
  });
  QString texte = "autre";
  TypeToucheDeValidation finale;
  // An editor opened straight on the window, outside the panel. The click on the panel's line ends
  // it as accepted, so the call returns true.
  EXPECT_TRUE(EditerTexteDansRectangle(&fenetre, 0, {0, 0, 80, 20}, 20, false, false, false, nullptr, finale, texte));
  EXPECT_TRUE(seul);
  EXPECT_FALSE(SaisieOuverte());
  EXPECT_EQ(lignes.size(), 3u);
}

TEST_F(AdresseKit, ChoosingNoCityStoresAucuneAndNoCountryAucun) {
  TBVSkinPanelAdresseEdition p;
  p.SetListeVilles(villes);
  p.SetListePays(pays);
  std::vector<std::string> textes;
  std::vector<std::uint32_t> numeros;
  p.SurVilleChanged = [&](const std::string& v) { textes.push_back(v); };
  p.SurPaysChanged = [&](const std::string& v) { textes.push_back(v); };
  p.SetVille("Lyon");
  EXPECT_EQ(p.ComboVille()->currentIndex(), 2);
  EXPECT_EQ(p.NumeroVille(), 3u);
  p.ComboVille()->setCurrentIndex(-1);
  // Qt emits activated for a user's choice and not for setCurrentIndex, so the test emits it by
  // hand to play the user.
  emit p.ComboVille()->activated(-1);
  p.ComboPays()->setCurrentIndex(-1);
  emit p.ComboPays()->activated(-1);
  EXPECT_EQ(p.Ville(), "Aucune");
  EXPECT_EQ(p.Pays(), "Aucun");
  // SetVille("Lyon") is absent from the list because setters raise no event. An index of -1 is
  // stored as the "none" text of each kind, not as an empty one.
  EXPECT_EQ(textes, (std::vector<std::string>{"Aucune", "Aucun"}));
  // With a number event, the number goes out instead of the text.
  p.SurNumeroVilleChanged = [&](std::uint32_t n) { numeros.push_back(n); };
  // The country's number comes from this conversion: index 2 is France, which gives 1. The city's
  // number comes from its list, index 1 giving Annecy's 7.
  p.PaysEnNumeroPays = [](const std::string& t) { return t == "France" ? 1u : 0u; };
  p.SurNumeroPaysChanged = [&](std::uint32_t n) { numeros.push_back(n); };
  p.ComboVille()->setCurrentIndex(1);
  emit p.ComboVille()->activated(1);
  p.ComboPays()->setCurrentIndex(2);
  emit p.ComboPays()->activated(2);
  EXPECT_EQ(numeros, (std::vector<std::uint32_t>{7, 1}));
  // Still the two texts from before: once a number event is set, the text event is no longer sent.
  EXPECT_EQ(textes.size(), 2u);
}

TEST_F(AdresseKit, NumbersSelectCitiesAndCountriesWithoutEvents) {
  TBVSkinPanelAdresseEdition p;
  p.SetListeVilles(villes);
  p.SetListePays(pays);
  int evenements = 0;
  p.SurVilleChanged = p.SurPaysChanged = [&](const std::string&) { ++evenements; };
  p.SetNumeroVille(7);
  EXPECT_EQ(p.Ville(), "Annecy");
  // A number absent from the list and no conversion: nothing changes.
  p.SetNumeroVille(99);
  EXPECT_EQ(p.Ville(), "Annecy");
  EXPECT_EQ(p.ComboVille()->currentIndex(), 1);
  // The conversion is the second chance for a number that the list lacks: 99 becomes "Lyon", and
  // the combo then finds that text at index 2.
  p.NumeroVilleEnVille = [](std::uint32_t) { return std::string("Lyon"); };
  p.SetNumeroVille(99);
  EXPECT_EQ(p.Ville(), "Lyon");
  EXPECT_EQ(p.ComboVille()->currentIndex(), 2);
  // A country number needs its conversion; its number is read back through the other one.
  p.SetNumeroPays(1);
  EXPECT_EQ(p.Pays(), "");
  EXPECT_EQ(p.NumeroPays(), 0u);
  p.NumeroPaysEnPays = [](std::uint32_t n) { return std::string(n == 1 ? "France" : "Aucun"); };
  p.PaysEnNumeroPays = [](const std::string& t) { return t == "France" ? 1u : 0u; };
  p.SetNumeroPays(1);
  EXPECT_EQ(p.ComboPays()->currentText(), "France");
  EXPECT_EQ(p.NumeroPays(), 1u);
  p.Vider();
  EXPECT_EQ(p.ComboVille()->currentIndex(), -1);
  EXPECT_EQ(p.Pays(), "");
  // Covers all the setters above and Vider, so a program can fill the panel without hearing its
  // own changes.
  EXPECT_EQ(evenements, 0);
}

TEST_F(AdresseKit, TheChoiceButtonsRunTheChoiceThenTheComboEvents) {
  QWidget fenetre;
  TBVSkinPanelAdresseEdition p(&fenetre);
  fenetre.show();
  p.SetListeVilles(villes);
  EXPECT_EQ(p.BoutonVille()->Caption(), "...");
  std::vector<std::string> vus;
  // Both arguments are references that the handler may change: the added city and the new text are
  // taken over by the panel once it returns.
  p.SurChoixVille = [&](TListeTextesNumeros& liste, std::string& ville) {
    vus.push_back(ville);
    liste.push_back({"Brest", 9});
    ville = "Brest";
  };
  p.SurVilleChanged = [&](const std::string& v) { vus.push_back(v); };
  p.BoutonVille()->Click();
  // The empty text is what the choice handler received; "Brest" comes from the change event, sent
  // after the combo was filled again with 3 + 1 = 4 entries.
  EXPECT_EQ(vus, (std::vector<std::string>{"", "Brest"}));
  EXPECT_EQ(p.ComboVille()->count(), 4);
  EXPECT_EQ(p.ComboVille()->currentText(), "Brest");
  // While an editor is open, a click only ends it.
  Ensuite([&] { p.BoutonVille()->Click(); });
  // The queued click on the button arrives while this line's editor is open, so it closes the
  // editor and the choice handler does not run.
  relacher(p.LigneAdresse(0));
  EXPECT_EQ(vus.size(), 2u);
  // A disabled panel hides both buttons.
  p.setEnabled(false);
  EXPECT_TRUE(p.BoutonVille()->isHidden());
  EXPECT_TRUE(p.BoutonPays()->isHidden());
}

TEST_F(AdresseKit, TheDisplayPanelShowsOnlyWhatItHas) {
  TBVSkinPanelAdresseVisualisation v;
  int editions = 0, clics = 0;
  v.SurEditition = [&](QWidget*) { ++editions; };
  v.SurEnveloppeClic = [&](QWidget*) { ++clics; };
  // The panel starts with sample lines, so it has to be emptied before the "no address" state can
  // be seen.
  v.Vider();
  EXPECT_FALSE(v.LibelleAucuneAdresse()->isHidden());
  EXPECT_EQ(v.LibelleAucuneAdresse()->text(), "Aucune adresse renseignée");
  EXPECT_TRUE(v.BlocLignes()->isHidden());
  EXPECT_TRUE(v.RangeeVille()->isHidden());
  EXPECT_TRUE(v.BlocPays()->isHidden());
  EXPECT_TRUE(v.BoutonEnveloppe()->isHidden());
  // When empty, the panel needs no more height than the bottom edge of the "no address" label.
  EXPECT_EQ(v.HauteurNecessaire(), v.Disposition().Aucune.Y + v.Disposition().Aucune.Hauteur);
  v.SetVille("Lyon");
  EXPECT_TRUE(v.LibelleAucuneAdresse()->isHidden());
  EXPECT_FALSE(v.RangeeVille()->isHidden());
  EXPECT_TRUE(v.BlocCodePostal()->isHidden());
  EXPECT_FALSE(v.BlocVille()->isHidden());
  // Without a postal code the city moves to the left edge of its row, and the row itself starts at
  // 24 to leave room for the envelope.
  EXPECT_EQ(v.BlocVille()->x(), 0);
  EXPECT_FALSE(v.BoutonEnveloppe()->isHidden());
  EXPECT_EQ(v.RangeeVille()->x(), 24);
  // A double-click on a label asks for an edit; the envelope's click goes out.
  QTest::mouseDClick(v.LibelleVille(), Qt::LeftButton);
  EXPECT_EQ(editions, 1);
  v.BoutonEnveloppe()->Click();
  EXPECT_EQ(clics, 1);
  v.SetEnabled(false);
  v.BoutonEnveloppe()->Click();
  EXPECT_EQ(clics, 1);
  // A disabled panel gives its labels its own cursor, so they no longer look clickable.
  EXPECT_EQ(v.LibelleVille()->cursor().shape(), v.cursor().shape());
  v.SetEnabled(true);
  // With an explicit refresh, new texts move nothing until it is set back.
  v.SetRafraichissementExplicite(true);
  // Taken before the texts change. The row keeps this place until the explicit mode is switched
  // off, which applies the waiting layout at once and puts the row right below the lines.
  const QRect avant = v.RangeeVille()->geometry();
  v.SetIemeAdresse(1, "12 rue des Écoles");
  v.SetPays("France");
  EXPECT_EQ(v.RangeeVille()->geometry(), avant);
  EXPECT_TRUE(v.BlocPays()->isHidden());
  v.SetRafraichissementExplicite(false);
  EXPECT_FALSE(v.BlocLignes()->isHidden());
  EXPECT_FALSE(v.BlocPays()->isHidden());
  EXPECT_EQ(v.RangeeVille()->y(), v.BlocLignes()->y() + v.BlocLignes()->height());
  EXPECT_EQ(v.LibelleLigne(0)->text(), "12 rue des Écoles");
}

TEST_F(AdresseKit, TheAddressCombosSelectByNumberOrByTextCutToThirtyCharacters) {
  TBVbsSkinComboBox c;
  const std::string long40(40, 'x');
  // The third entry is the 40-character text cut to 30. Filling selects nothing, hence the index
  // of -1.
  TCombosAdresse::Remplir(&c, {{"Aucune", 0}, {"Belge", 2}, {long40.substr(0, 30), 5}});
  EXPECT_EQ(c.count(), 3);
  EXPECT_EQ(c.currentIndex(), -1);
  TCombosAdresse::SelectionnerNumero(2, &c);
  EXPECT_EQ(c.currentIndex(), 1);
  TCombosAdresse::SelectionnerNumero(9, &c);
  EXPECT_EQ(c.currentIndex(), -1);
  // The 40 characters searched for are cut to 30 first and so match the third entry; compared
  // whole, they would match nothing.
  TCombosAdresse::SelectionnerTexte(long40, &c);
  EXPECT_EQ(c.currentIndex(), 2);
  TCombosAdresse::SelectionnerTexte("belge", &c);  // equal texts only
  EXPECT_EQ(c.currentIndex(), -1);
  TCombosAdresse::SelectionnerNationalite(0, &c);
  EXPECT_EQ(c.currentIndex(), 0);
  TCombosAdresse::SelectionnerPays(5, &c);
  EXPECT_EQ(c.currentIndex(), 2);
  TCombosAdresse::SelectionnerNumero(2, nullptr);  // no combo: nothing
  // A picture given to the panel's buttons takes their caption's place.
  TBVSkinPanelAdresseEdition p;
  const QImage image = ImageParNom("AdresseEnveloppe");
  p.DefinirImageBoutons(&image);
  EXPECT_TRUE(p.BoutonVille()->Caption().isEmpty());
  EXPECT_TRUE(p.BoutonPays()->Caption().isEmpty());
  // A null picture takes the image away and brings the "..." caption back.
  p.DefinirImageBoutons(nullptr);
  EXPECT_EQ(p.BoutonPays()->Caption(), "...");
}

// The panels over a new base whose cities and countries were made by the program's orders.
class AdresseSurBase : public BaseNouvelleKitTest {
 protected:
  void SetUp() override {
    BaseNouvelleKitTest::SetUp();
    // Contexte is used only after the base fixture has set itself up. If the assertion fails,
    // SetUp returns at once and the base is not opened through a null pointer.
    Ecriture = Contexte->BaseParNumero(1);
    ASSERT_NE(Ecriture, nullptr);
    Ecriture->OuvrirBase(Chemin, {}, nullptr);
  }
  void TearDown() override {
    // The pointer is cleared, not deleted, before the base fixture takes down what it points to.
    Ecriture = nullptr;
    BaseNouvelleKitTest::TearDown();
  }
  // Creates the country through the program's own order, frees the result it hands back, and finds
  // the new number by name. The check is an EXPECT because gtest's ASSERT macros cannot be used in
  // a function that returns a value.
  std::uint32_t Pays(const std::string& nom, const std::string& nationalite) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPays(Ecriture, nom, nationalite, "", &r));
    Liberer(r);
    return numeroPays(nom);
  }
  std::uint32_t numeroPays(const std::string& nom) { return TUtilitairesAdresse::PaysEnNumeroPays(Ecriture, nom); }
  void Ville(const std::string& libelle, const std::string& departement) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerVille(Ecriture, libelle, departement, &r));
    Liberer(r);
  }
  TNetBase* Ecriture = nullptr;
};

// The reference-list editor as the lists' windows give it: answers its script.
struct TEditeurEssai : IEditeurListeReference {
  // Notes the key it was called with and hands out the prepared number even when it answers false,
  // so a test can act out both a choice and a cancellation.
  bool Editer(const std::string& cle, std::uint32_t& numero) override {
    Cles.push_back(cle);
    numero = Numero;
    return Ok;
  }
  std::vector<std::string> Cles;
  std::uint32_t Numero = 0;
  bool Ok = true;
};

TEST_F(AdresseSurBase, TheChoiceButtonsGoThroughTheReferenceListEditor) {
  const std::uint32_t belgique = Pays("Belgique", "Belge");
  Ville("Lyon", "69");
  TListeGenre villesBase;
  TUtilitairesAdresse::RemplirVilles(Ecriture, villesBase, false, true);
  TEditeurEssai editeur;
  TBVSkinPanelAdresseEdition p;
  TNetBase* base = Ecriture;
  p.SurChoixVille = [&](TListeGenre& l, std::string& v) { TUtilitairesAdresse::ChoisirVille(base, &editeur, l, v); };
  p.SurChoixPays = [&](TListeGenre& l, std::string& v) { TUtilitairesAdresse::ChoisirPays(base, &editeur, l, v); };
  std::vector<std::string> vus;
  p.SurVilleChanged = p.SurPaysChanged = [&](const std::string& v) { vus.push_back(v); };
  // A city made meanwhile and chosen in the editor: the list is filled again and it is chosen.
  Ville("Annecy", "74");
  // The number that the editor will hand back; ChoisirVille has to turn it into the city's name.
  editeur.Numero = TVille::ChercherParLibelle(Ecriture, "Annecy", false);
  p.BoutonVille()->Click();
  EXPECT_EQ(p.Ville(), "Annecy");
  // "Aucune", Annecy and Lyon: the panel was given no list, so all three come from the filling
  // done by the button.
  EXPECT_EQ(p.ListeVilles().size(), 3u);
  EXPECT_EQ(p.ComboVille()->currentText(), "Annecy");
  editeur.Numero = belgique;
  p.BoutonPays()->Click();
  EXPECT_EQ(p.Pays(), "Belgique");
  EXPECT_EQ(p.ComboPays()->count(), 2);
  // Cancelled: the text stays, the list is filled again all the same.
  editeur.Ok = false;
  editeur.Numero = 0;
  p.BoutonVille()->Click();
  EXPECT_EQ(p.Ville(), "Annecy");
  EXPECT_EQ(editeur.Cles, (std::vector<std::string>{"FicLstEditionVille", "FicLstEditionPays", "FicLstEditionVille"}));
  // The third entry is the cancelled choice: the city event goes out again with the text
  // unchanged, so a handler must accept a repeated value.
  EXPECT_EQ(vus, (std::vector<std::string>{"Annecy", "Belgique", "Annecy"}));
  // The nationality and country boxes of the student sheet.
  const TListeGenre nationalites = TUtilitairesAdresse::ListeNationalites(Ecriture);
  // A nationality carries the number of its country, so "Belge" and "Belgique" share one.
  EXPECT_EQ(nationalites, (TListeGenre{{"Aucune", 0}, {"Belge", belgique}}));
  EXPECT_EQ(TUtilitairesAdresse::ListePaysNumeros(Ecriture, true), (TListeGenre{{"Aucun", 0}, {"Belgique", belgique}}));
  EXPECT_EQ(TUtilitairesAdresse::ListePaysNumeros(Ecriture, false).size(), 1u);
}

TEST_F(AdresseSurBase, TheAddressPanelsShowTheCitiesAndCountriesOfTheBase) {
  const std::uint32_t france = Pays("France", "Française");
  Pays("Belgique", "Belge");
  Ville("Lyon", "69");
  Ville("Annecy", "74");
  ASSERT_NE(france, 0u);
  // The lists of the base, in name order after "none".
  TListeGenre villesBase, paysBase;
  TUtilitairesAdresse::RemplirVilles(Ecriture, villesBase, false, true);
  TUtilitairesAdresse::RemplirPays(Ecriture, paysBase);
  ASSERT_EQ(villesBase.size(), 3u);
  EXPECT_EQ(villesBase[0], (std::pair<std::string, std::uint32_t>{"Aucune", 0}));
  EXPECT_EQ(villesBase[1].first, "Annecy");
  ASSERT_EQ(paysBase.size(), 3u);
  EXPECT_EQ(paysBase[0].first, "Aucun");
  EXPECT_EQ(paysBase[2].first, "France");
  TListeGenre complet;
  // The first flag adds the department to the name and the second puts "Aucune" at the head, so
  // with true and false Annecy (74) comes first.
  TUtilitairesAdresse::RemplirVilles(Ecriture, complet, true, false);
  EXPECT_EQ(complet[0].first, "Annecy (74)");
  EXPECT_EQ(TUtilitairesAdresse::NumeroPaysEnPays(Ecriture, france), "France");
  EXPECT_EQ(TUtilitairesAdresse::NumeroPaysEnPays(Ecriture, 0), "Aucun");
  // Names are found whatever their case; an unknown one gives 0, the same number as "none".
  EXPECT_EQ(TUtilitairesAdresse::PaysEnNumeroPays(Ecriture, "FRANCE"), france);
  EXPECT_EQ(TUtilitairesAdresse::PaysEnNumeroPays(Ecriture, "Italie"), 0u);

  QWidget fenetre;
  TBVSkinPanelAdresseEdition edition(&fenetre);
  TNetBase* base = Ecriture;
  edition.NumeroPaysEnPays = [base](std::uint32_t n) { return TUtilitairesAdresse::NumeroPaysEnPays(base, n); };
  edition.PaysEnNumeroPays = [base](const std::string& t) { return TUtilitairesAdresse::PaysEnNumeroPays(base, t); };
  edition.SetNbCaracteresCodePostal(5);
  edition.SetListeVilles(villesBase);
  edition.SetListePays(paysBase);
  edition.SetIemeAdresse(1, "Collège Jean Moulin");
  edition.SetIemeAdresse(2, "12 rue des Écoles");
  edition.SetCodePostal("69003");
  edition.SetNumeroVille(villesBase[2].second);
  edition.SetNumeroPays(france);
  EXPECT_EQ(edition.Ville(), "Lyon");
  EXPECT_EQ(edition.NumeroPays(), france);
  edition.resize(edition.sizeHint());
  TBVSkinPanelAdresseVisualisation visualisation(&fenetre);
  visualisation.SetGraphiqueEnveloppe(ImageParNom("AdresseEnveloppe"));
  visualisation.SetAdresse({"Collège Jean Moulin", "12 rue des Écoles"});
  visualisation.SetCodePostal("69003");
  visualisation.SetVille("Lyon");
  visualisation.SetPays("France");
  const int gauche = edition.width() + 12;
  // The height is asked for after the texts are set, since it depends on which blocks are shown.
  visualisation.setGeometry(gauche, 0, 240, visualisation.HauteurNecessaire());
  fenetre.resize(gauche + 240, std::max(edition.height(), visualisation.height()));
  fenetre.setAutoFillBackground(true);
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  const QImage image = Rendu(fenetre, "adresse-panneaux");
  // Gives a control's rectangle in the window's coordinates, which are those of the rendered
  // image, however deep the control is nested.
  const auto zone = [&fenetre](QWidget* w) { return QRect(w->mapTo(&fenetre, QPoint(0, 0)), w->size()); };
  // Every shown control lies inside the panel, and the typed lines, the postal code and the
  // chosen city and country are painted; the empty third line is only its white face.
  for (QWidget* w : std::initializer_list<QWidget*>{edition.LigneAdresse(0), edition.LigneAdresse(1),
                                                    edition.SaisieCodePostal(), edition.ComboVille(),
                                                    edition.ComboPays()}) {
    EXPECT_TRUE(QRect(edition.mapTo(&fenetre, QPoint(0, 0)), edition.size()).contains(zone(w)));
    // The cut of 2 pixels at the edges and 20 at the right keeps borders and a combo's arrow out
    // of the count, so the dark pixels left are the text.
    EXPECT_GT(PixelsSombres(image, zone(w).adjusted(2, 2, -20, -2)), 15);
  }
  const QRect vide = zone(edition.LigneAdresse(2)).adjusted(2, 2, -2, -2);
  // The counterpart of the loop above: a line with no text has no dark pixel inside its border, so
  // the counts there do come from letters.
  EXPECT_EQ(PixelsSombres(image, vide), 0);
  EXPECT_EQ(image.pixel(vide.center()), qRgb(255, 255, 255));
  EXPECT_GT(PixelsSombres(image, zone(edition.BoutonVille())), 3);  // "..."
  // The display panel: the envelope at its corner, its labels right of it.
  const QRect enveloppe = zone(visualisation.BoutonEnveloppe());
  EXPECT_EQ(enveloppe.topLeft(), QPoint(gauche, 0));
  EXPECT_EQ(image.pixel(enveloppe.topLeft() + QPoint(9, 4)), qRgb(96, 72, 24));  // the envelope's upper edge
  for (TBVLabel* l : {visualisation.LibelleLigne(0), visualisation.LibelleLigne(1), visualisation.LibelleCodePostal(),
                      visualisation.LibelleVille(), visualisation.LibellePays()}) {
    EXPECT_GE(zone(l).left(), gauche + 24);
    EXPECT_GT(PixelsSombres(image, zone(l)), 15) << l->text().toStdString();
  }
  EXPECT_TRUE(visualisation.LibelleAucuneAdresse()->isHidden());
}

}  // namespace
}  // namespace brevanor
