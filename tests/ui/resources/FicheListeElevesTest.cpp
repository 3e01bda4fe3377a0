// The student list window on a school built through the product's orders (two classes), its
// students made and linked by the student orders, painted offscreen: the rows in name order, the
// cell texts at their columns' computed places, the leaver's name in italics (wider than upright
// and no wider), the student without a class in red, the creation line's invitation, the
// selection's round trip and the type-ahead.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/timetable/MarquesExtraction.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/ActionsEleves.h"
#include "ui/resources/FicheListeEleves.h"
#include "ui/resources/OutilsPeintresListes.h"
#include "ui/resources/models/ListeEleves.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

// Every question answered Yes, nothing shown.
class TflevDialogues : public IDialoguesActionsEleves {
 public:
  bool Demander(const std::string&) override { return true; }
};

// The position in this list is the rang given to Cellule and TexteCellule: 0 for the name, 1 for
// the first name, 2 for the class. The widths add up to 250, within the 260 pixels of the window,
// so every column is painted.
const std::vector<TColonneFicheListe> flevColonnes{
    {coleleves::Nom, 110, {}}, {coleleves::Prenom, 80, {}}, {coleleves::Classe, 60, {}}};

bool flevRouge(QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; }
// Pure red has a qGray of 87, under the limit of 110, so it would count as dark without the
// exclusion. The checks that a red name has no dark text beside it depend on this.
bool flevSombre(QRgb p) { return qGray(p) < 110 && !flevRouge(p); }

class FicheListeElevesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    // The clock is pinned 0.4 of a day into Aujourdhui. The leaving dates are set from the same
    // value, so who has left and who is still present doesn't depend on the day the tests run.
    contexte.DefinirHorloge([this] { return Aujourdhui + 0.4; });
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 1, 2, 2, 2), ecole)) << ecole.Erreur;
    // Martin is created first although Bernard heads the list, so rows left in creation order
    // would fail the order check. A leaving date of 0 stands for none.
    Martin = Eleve("Martin", "Luc", ecole.Classes[0], 0);
    Bernard = Eleve("Bernard", "Eva", ecole.Classes[0], Aujourdhui - 10);  // left ten days ago
    Durand = Eleve("Durand", "Zoé", ecole.Classes[1], Aujourdhui);        // leaves today
    Seul = Eleve("Seul", "Noé", 0, 0);
    // Only extracted students get a row, so all are marked before the first Remplir. The selection
    // test later takes Durand out and expects three rows instead of four.
    DefinirExtractionTousLesEleves(base, true);
    contenu = std::make_unique<TContenuListeElevesRessources>(base);
    for (const auto& [id, court] : std::vector<std::pair<const char*, const char*>>{
             {"ColEleveNom", "Nom"}, {"ColElevePrenom", "Prénom"}, {"ColEleveClasse", "Classe"}}) {
      TLigneCatalogueColonne l;
      l.Genre = 4;
      l.NumeroListe = NumeroListeEleves;
      l.Identifiant = id;
      l.TitreCourt = l.TitreLong = court;
      ASSERT_TRUE(titres.Memoire.Ajouter(l));
    }
    fiche = std::make_unique<TFicheListeEleves>(*contenu, reglages);
    fiche->ContextePeintres = &titres;
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    fiche->Liste()->SetBVSkinData(&skin);
    fiche->EnregistrerColonnes(flevColonnes);
    fiche->resize(260, 150);
    TRect zone{0, 0, 260, 150};
    fiche->Placer(TInfosDisposition{}, zone);
    // Four student rows of 18 pixels take 72 of the window's 150, which leaves room for the fixed
    // rows above them: the pixel checks need all the rows painted without scrolling.
    fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    fiche->Remplir();
  }
  // The window goes before the content it was built on, and both go before the kit's teardown.
  // Left to the fixture's destructor, they would outlive KitTest::TearDown.
  void TearDown() override {
    fiche.reset();
    contenu.reset();
    KitTest::TearDown();
  }
  // Creates a student through the order and returns its number. With a classe of 0 no relation is
  // made, which is how Seul comes to have no class.
  std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe, double sortie) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, prenom);
    e.DateSortieEtablissement = sortie;
    TResultatParCode* r = nullptr;
    // EXPECT and not ASSERT, since gtest's fatal assertions need a function returning void. The
    // message is only built when the check fails, after the call has had its chance to set r.
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    // The number is read from the table's cursor, which the creation leaves on the new record, so
    // nothing may move that cursor between the two.
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    if (classe != 0) EXPECT_TRUE(CreerRelationRessourceEleve(base, classe, n, 2));
    return n;
  }
  QRect Cellule(int rang, int ligne) const {
    TBVSkinListe& l = *fiche->Liste();
    // The grid gives the rectangle in its own coordinates. It is shifted to the window's, because
    // the tests read pixels from an image of the whole window.
    return VersQRect(l.RectangleDeCellule(rang, ligne)).translated(l.ListeInterne()->mapTo(fiche.get(), QPoint(0, 0)));
  }
  // The result is half-open: in a cell from x 10 to 19 with matching pixels at 12 and 15 it gives
  // {12, 16}, a width of 4. With no match the starting values stay, {20, 10}, so g >= d means that
  // nothing was found.
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r, bool (*test)(QRgb)) {
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (test(image.pixel(x, y))) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  double Aujourdhui = platform::EncoderDate(2026, 9, 14);
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t Martin = 0, Bernard = 0, Durand = 0, Seul = 0;
  TReglagesListes reglages;
  std::unique_ptr<TContenuListeElevesRessources> contenu;
  TContextePeintresEssai titres;
  TBVbsSkinData skin;
  std::unique_ptr<TFicheListeEleves> fiche;
};

TEST_F(FicheListeElevesTest, ElevesPeintsAuxPointsCalculesLeSortantEnItalique) {
  const std::vector<std::uint32_t> attendu{Bernard, Durand, Martin, Seul};
  ASSERT_EQ(fiche->NombreLignesEleves(), attendu.size());
  // The rows above this one are fixed, and the one just above it is the creation line. Rows passed
  // to EleveDeLigne, TexteCellule and Cellule count the fixed ones.
  const int premiere = fiche->Liste()->FixedRows();
  for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(fiche->EleveDeLigne(premiere + static_cast<int>(i)), attendu[i]);
  const QImage image = KitTest::Rendu(*fiche, "liste-eleves-fenetre");
  const QFont police = fiche->Liste()->ListeInterne()->font();
  QFont italique = police;
  italique.setItalic(true);
  for (int ligne = premiere; ligne < premiere + static_cast<int>(attendu.size()); ++ligne)
    for (int rang = 0; rang < static_cast<int>(flevColonnes.size()); ++rang) {
      const std::string texte = fiche->TexteCellule(rang, ligne);
      // One pixel is trimmed on each side so that lines drawn on the cell's edge are not measured
      // as text.
      const QRect r = Cellule(rang, ligne).adjusted(1, 1, -1, -1);
      const bool rouge = rang == 0 && fiche->EleveDeLigne(ligne) == Seul;
      const auto [g, d] = Etendue(image, r, rouge ? &flevRouge : &flevSombre);
      if (texte.empty()) {
        EXPECT_GE(g, d) << ligne << " " << rang;
        continue;
      }
      const bool penche = rang == 0 && fiche->EleveDeLigne(ligne) == Bernard;
      const QFontMetrics m(penche ? italique : police);
      EXPECT_NEAR(g, r.left() + 1, 3) << texte;
      // The painted width is compared with the bounding box in the font expected for that cell, so
      // a leaver's name drawn upright, or a present student's in italics, is measured against the
      // wrong font.
      EXPECT_NEAR(d - g, m.boundingRect(QString::fromStdString(texte)).width(), 3) << texte;
      if (rouge) {
        const auto sombre = Etendue(image, r, &flevSombre);
        EXPECT_GE(sombre.first, sombre.second) << "no dark text beside the red name";
      }
    }
  // The leaver's name leans: the top of its first letter stands right of its foot.
  const QRect nomSortant = Cellule(0, premiere).adjusted(1, 1, -1, -1);
  const QRect nomPresent = Cellule(0, premiere + 1).adjusted(1, 1, -1, -1);
  // Takes the first dark pixel among the six leftmost of each line, and subtracts the lowest
  // line's x from the highest's. A first letter starting at 6 on top and 3 at its foot gives 3; a
  // straight stem gives about 0. B and D both begin with such a stem, so the two names compare
  // fairly.
  const auto pente = [&](const QRect& r) {
    int haut = -1, bas = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x < r.left() + 6; ++x)
        if (flevSombre(image.pixel(x, y))) {
          if (haut < 0) haut = x;
          bas = x;
          break;
        }
    return haut - bas;
  };
  EXPECT_GT(pente(nomSortant), pente(nomPresent));
  // The creation line invites to a new student, centred across the row.
  const QRect creation = Cellule(0, premiere - 1).united(Cellule(2, premiere - 1)).adjusted(1, 1, -1, -1);
  const auto [cg, cd] = Etendue(image, creation, [](QRgb p) { return qGray(p) < 120; });
  // This guards the next check: on a blank row Etendue returns the right edge and the left edge,
  // whose mean is also the centre, and the centring would pass with nothing painted.
  ASSERT_LT(cg, cd);
  EXPECT_NEAR((cg + cd) / 2, creation.center().x(), 6);
  EXPECT_EQ(fiche->TexteBulle(1, premiere), Formater(TraduireOuCle("WinAffEleveEleveSortieEtabDepuis"),
                                                    {eleve::Texte(base, Bernard, eleve::TexteEleve::DateSortieEtablissement)}));
  // Durand leaves today and still counts as present: his hint is the plain name and his row is
  // upright. TexteBulle numbers its columns from 1, where TexteCellule starts at 0.
  EXPECT_EQ(fiche->TexteBulle(1, premiere + 1), "Durand");
}

TEST_F(FicheListeElevesTest, LaSelectionEtLaRechercheTrouventLeursLignes) {
  TypeTableauIndices choisis;
  choisis.Ajouter(Martin);
  choisis.Ajouter(Seul);
  fiche->AppliquerSelection(choisis);
  TypeTableauIndices lus;
  fiche->LireSelection(lus);
  ASSERT_EQ(lus.Nombre(), 2u);
  // The list control numbers its selected rows below its two fixed rows, as the positions.
  ASSERT_EQ(fiche->Liste()->FixedRows(), 2);
  for (const std::uint32_t e : {Martin, Seul})
    EXPECT_TRUE(fiche->Liste()->ListeInterne()->LigneEstSelectionnee(static_cast<int>(contenu->PositionDEleve(e))));
  {
    // Selects by row instead of by student, to show that a row number leads back to the right
    // student.
    TBVSkinListe& l = *fiche->Liste();
    l.ViderSelection();
    l.SelectionnerLigne(static_cast<int>(contenu->PositionDEleve(Bernard)));
    TypeTableauIndices seul;
    fiche->LireSelection(seul);
    ASSERT_EQ(seul.Nombre(), 1u);
    EXPECT_EQ(seul.Elements()[0], Bernard);
    // Puts Martin and Seul back, since the counts and the refill below expect two selected
    // students.
    fiche->AppliquerSelection(choisis);
  }
  const TComptesListeEleves c = fiche->Compter();
  EXPECT_EQ(c.Listes, 4u);
  EXPECT_EQ(c.Selectionnes, 2u);
  // The selection survives a refill after a student leaves the extraction.
  (void)SetExtraitEleve(base, Durand, false);
  fiche->Actualiser(0);
  EXPECT_EQ(fiche->NombreLignesEleves(), 3u);
  fiche->LireSelection(lus);
  EXPECT_EQ(lus.Nombre(), 2u);
  EXPECT_EQ(fiche->RechercherTexte(QStringLiteral("ma")), static_cast<int>(contenu->PositionDEleve(Martin)));
  // Past every extracted name: the first student not extracted, Durand, who has no row.
  EXPECT_EQ(fiche->RechercherTexte(QStringLiteral("zz")), 3);
}

TEST_F(FicheListeElevesTest, LesCombosDuFiltreChoisissentLesElevesListes) {
  TBVbsSkinComboBox genres, ressources;
  RemplirComboGenreFiltreEleves(genres, *contenu, false);
  EXPECT_EQ(genres.count(), 2);  // no levels without the feature
  EXPECT_EQ(genres.currentIndex(), -1);
  int changements = 0;
  RemplirComboRessourcesFiltreEleves(ressources, *contenu, [&] { ++changements; });
  EXPECT_FALSE(ressources.isEnabled());  // no genre chosen: no item
  // The callback runs even when the fill leaves the combo empty and disabled, so a caller hears of
  // that change too.
  EXPECT_EQ(changements, 1);
  ChoisirGenreFiltreEleves(*contenu, FiltreElevesClasses);
  RemplirComboRessourcesFiltreEleves(ressources, *contenu, [&] { ++changements; });
  EXPECT_TRUE(ressources.isEnabled());
  EXPECT_EQ(ressources.count(), 5);  // all, with a class, without, then the two classes
  EXPECT_EQ(ressources.currentIndex(), ChoixFiltreTous);
  EXPECT_EQ(changements, 2);
  // The stored choice changed elsewhere: the refresh shows it and applies it.
  contenu->Filtre.Choix = ChoixFiltreSans;
  ActualiserFiltreEleves(genres, ressources, *contenu);
  EXPECT_EQ(genres.currentIndex(), 0);
  EXPECT_EQ(ressources.currentIndex(), ChoixFiltreSans);
  // The refresh was given the combos and the content but not the window, which takes up the new
  // filter when refilled. Seul is the one student without a class.
  fiche->Remplir();
  ASSERT_EQ(fiche->NombreLignesEleves(), 1u);
  EXPECT_EQ(fiche->EleveDeLigne(fiche->Liste()->FixedRows()), Seul);
  fiche->SelectionnerTousLesEleves();
  EXPECT_EQ(fiche->Compter().Selectionnes, 1u);
  fiche->ViderSelectionEleves();
  EXPECT_EQ(fiche->Compter().Selectionnes, 0u);
}

TEST_F(FicheListeElevesTest, LesDonneesPersonnellesNeVontPasDansLesTraces) {
  // A national number, a birth date and a telephone shown, hinted and edited: no trace names them.
  ASSERT_TRUE(TEleve::Table(base)->AllerA(Martin));
  // These calls take no student number: they write to the table's current record, so the move to
  // Martin must come before them.
  ASSERT_TRUE(TEleve::ModifierNumeroNational(base, "0123456789AB"));
  ASSERT_TRUE(TEleve::ModifierTelephone(base, "0601020304"));
  ASSERT_TRUE(TEleve::ModifierDate(base, platform::EncoderDate(2010, 5, 3)));
  const std::vector<TColonneFicheListe> colonnes{
      {coleleves::Nom, 80, {}}, {coleleves::NoNation, 90, {}}, {coleleves::Naissance, 80, {}}};
  fiche->EnregistrerColonnes(colonnes);
  fiche->Remplir();
  const int ligne = fiche->LigneDEleve(Martin);
  EXPECT_EQ(fiche->TexteCellule(1, ligne), "0123456789AB");
  (void)KitTest::Rendu(*fiche, "liste-eleves-donnees-personnelles");
  for (int c = 1; c <= 3; ++c) (void)fiche->TexteBulle(c, ligne);
  TflevDialogues dialogues;
  TActionsEleves actions(*contenu, dialogues);
  (void)actions.TerminerDateNaissance(Martin, Aujourdhui + 5);
  (void)actions.TerminerDateNaissance(Martin, platform::EncoderDate(2010, 5, 4));
  // Read after the edits, so the text searched for in the traces is the birth date as the record
  // now holds it.
  const std::string date = eleve::Texte(base, Martin, eleve::TexteEleve::Date);
  ASSERT_FALSE(date.empty());
  for (const std::string& t : Traces)
    for (const std::string& secret : {std::string("0123456789AB"), std::string("0601020304"), date})
      EXPECT_EQ(t.find(secret), std::string::npos) << t;
}

TEST_F(FicheListeElevesTest, LesServicesDuKitLisentEtViderLaSelectionDesEleves) {
  TServicesListeElevesKit services;
  TypeInfosListe& eleves = SelectionsParGenre()[GenreAffichageEleves];
  (void)eleves.Selection.Ajouter(Durand);
  (void)eleves.Selection.Ajouter(Martin);
  // The selection comes back in ascending number, whatever the order of adding. Taking the minimum
  // and maximum avoids assuming which student got the lower number.
  const std::vector<std::uint32_t> attendus{std::min(Durand, Martin), std::max(Durand, Martin)};
  EXPECT_EQ(services.SelectionAffichageEleves(), attendus);
  TContenuListeElevesRessources avecServices(base, &services);
  EXPECT_EQ(ElevesSourceListe(avecServices, 0), attendus);
  services.ViderSelectionAffichageEleves();
  EXPECT_TRUE(services.SelectionAffichageEleves().empty());
}

TEST_F(FicheListeElevesTest, LesDialoguesDuKitPassentParLesMessagesEtLeursCrochets) {
  TEnregistreurMessages messages;
  // The answers are used up in the order of the boxes: mrOk closes the information, mrNo makes the
  // first question false and mrYes the second true.
  messages.Reponses = {mrOk, mrNo, mrYes};
  TDialoguesActionsElevesKit dialogues(base);
  dialogues.Informer("refus", "titre");
  EXPECT_FALSE(dialogues.Demander("question ?"));
  EXPECT_TRUE(dialogues.Demander("question ?"));
  ASSERT_EQ(messages.Messages.size(), 3u);
  EXPECT_EQ(messages.Messages[0].Titre, "titre");
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  EXPECT_EQ(messages.Messages[1].Boutons, MDBYes | MDBNo);
  // The class change goes through the hook of the course dialogs' layer when it is set.
  std::vector<bool> questions;
  dialogues.SurChangerClasse = [&](TNetBase*, std::uint32_t, std::uint32_t, bool avecQuestions) {
    questions.push_back(avecQuestions);
    return true;
  };
  TActionsEleves actions(*contenu, dialogues);
  EXPECT_TRUE(dialogues.ChangerClasse(base, Seul, ecole.Classes[1], true));
  EXPECT_EQ(questions, (std::vector<bool>{true}));
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, Seul), 0u);  // the hook's own work: nothing here
  // Without the hook the dialogs write the relation themselves, so Seul is now found in the class.
  dialogues.SurChangerClasse = nullptr;
  EXPECT_TRUE(dialogues.ChangerClasse(base, Seul, ecole.Classes[1], false));
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, Seul), ecole.Classes[1]);
  // No selection window without its hook.
  std::vector<std::uint32_t> eleves;
  EXPECT_FALSE(dialogues.SelectionnerEleves({true, ecole.Classes[0], 2}, eleves));
}

TEST_F(FicheListeElevesTest, RenommerLaLigne3QuandLaLigne1EstSelectionneeRenommeLEleveDeLaLigne3) {
  TflevDialogues dialogues;
  TActionsEleves actions(*contenu, dialogues);
  AttacherEditionsEleves(*fiche, actions);
  fiche->EnregistrerColonnes(flevColonnes);
  const int premiere = fiche->Liste()->FixedRows();
  TZoKStringList& l = *fiche->Liste()->ListeInterne();
  fiche->Liste()->ViderSelection();
  fiche->Liste()->SelectionnerLigne(1);  // Bernard's row
  const std::uint32_t troisieme = fiche->EleveDeLigne(premiere + 2);
  ASSERT_EQ(troisieme, Martin);
  const TRappelEdition editer = fiche->Edition(coleleves::Nom);
  ASSERT_TRUE(editer);
  // The typing is queued before the edit starts, because editer returns only when the entry is
  // over. The editor it types into exists only while the entry is open.
  Ensuite([&] {
    QLineEdit* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
    ASSERT_NE(x, nullptr);
    x->selectAll();
    QTest::keyClicks(x, "Marchal");
    QTest::keyClick(x, Qt::Key_Return);
  });
  // Starts at true so that the false checked afterwards can only come from the edit.
  bool continuer = true;
  TypeToucheDeValidation touche{};
  // The row passed here is the third student's while the first one is selected: the edit must
  // follow its argument and leave Bernard's name alone.
  editer(&l, 0, premiere + 2, continuer, touche);
  EXPECT_FALSE(continuer);
  EXPECT_EQ(eleve::Texte(base, Martin, eleve::TexteEleve::Nom), "Marchal");
  EXPECT_EQ(eleve::Texte(base, Bernard, eleve::TexteEleve::Nom), "Bernard");
  // Marchal still sorts between Durand and Seul, so the student keeps the same row after the
  // refresh.
  EXPECT_EQ(fiche->TexteCellule(0, premiere + 2), "Marchal");  // the list refreshed
}

}  // namespace
}  // namespace brevanor::test
