// The guardian lists' actions and painters on a school built through the orders: the in-place
// edits with their orders, refusals and pending re-sort, the deletion's questions and the
// cells painted offscreen (the skin's background of a read-only list, the green tick).
#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/resources/PeintresListes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ListeResponsables.h"
#include "ui/resources/models/OutilsResponsables.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/OutilsPeintresListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

// The list form: the text typed, the civility chosen, calls recorded; its sort command sorts
// the contents again on the state's columns.
class TFauxServicesResponsables : public IServicesListeResponsables {
 public:
  std::vector<std::string> Appels;
  std::map<std::int32_t, std::string> Textes;  // by column; absent: not validated
  std::uint32_t CiviliteChoisie = 0;
  std::vector<std::uint32_t> Liste, Reselectionnes;
  TContenuListe* Contenu = nullptr;
  TEtatTriResponsables* Etat = nullptr;

  std::vector<std::uint32_t> SelectionListe() override { return Liste; }
  bool EditerTexte(std::int32_t colonne, const std::string& valeur, std::uint32_t longueur, std::string& texte) override {
    Appels.push_back("editer " + valeur + " " + std::to_string(longueur));
    const auto it = Textes.find(colonne);
    if (it == Textes.end()) return false;
    texte = it->second;
    return true;
  }
  bool ChoisirCivilite(std::uint32_t& civilite) override {
    civilite = CiviliteChoisie;
    return civilite != 0;
  }
  void Bip() override { Appels.push_back("bip"); }
  void ActualiserAffichages(int a, int b, int c, int d) override {
    Appels.push_back("actualiser " + std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d));
  }
  void ActualiserListe() override { Appels.push_back("liste"); }
  void SelectionnerResponsables(const std::vector<std::uint32_t>& r) override { Reselectionnes = r; }
  void TrierListe() override {
    Appels.push_back("tri");
    TrierContenuResponsables(*Contenu, Etat->ColonneTri1, Etat->ColonneTri2);
  }
  bool AffichageListeResponsables() override { return true; }
  void ActualiserAffichageCourant() override { Appels.push_back("affichage courant"); }
};

class ListeResponsablesActions : public BaseResponsablesEssai {
 protected:
  void SetUp() override {
    BaseResponsablesEssai::SetUp();
    kit = std::make_unique<TContexteKit>();
    genre = TGenreListeResponsables(Base, &services);
    services.Contenu = &contenu;
    services.Etat = &etat;
    martin = Responsable("MARTIN", "Paul", "3 rue");
    durand = Responsable("DURAND", "Anne", "1 rue");
    bernard = Responsable("BERNARD", "Luc", "2 rue", monsieur);
  }
  void TearDown() override { kit.reset(); }
  std::uint32_t Champ(std::uint32_t r, std::uint8_t TypeResponsable::*champ) {
    TypeResponsable a;
    TAccesResponsables::LireArticle(Base, r, a);
    return a.*champ;
  }
  std::unique_ptr<TContexteKit> kit;
  TFauxServicesResponsables services;
  TGenreListeResponsables genre{nullptr};
  TContenuListe contenu{genre};
  TEtatTriResponsables etat;
  std::uint32_t martin = 0, durand = 0, bernard = 0;
};

TEST_F(ListeResponsablesActions, ANameIntoAnExistingKeyIsRefusedAndTheNameKept) {
  const std::uint32_t autre = Responsable("DURAND", "Paul", "3 rue");  // MARTIN's key but the name
  TEnregistreurMessages messages;
  services.Textes[ColonneResponsableNom] = "  DURAND ";
  EXPECT_FALSE(ModifierCelluleResponsable(services, etat, Base, martin, ColonneResponsableNom));
  EXPECT_EQ(Nom(martin), "MARTIN");
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("FicRessoNomDejaDansListe"));
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"editer MARTIN 20", "bip"}));
  EXPECT_FALSE(etat.TriAFaire);
  // Another name is taken, trimmed; the name is a sort column: the re-sort is pending.
  services.Appels.clear();
  services.Textes[ColonneResponsableNom] = " ALBERT ";
  EXPECT_FALSE(ModifierCelluleResponsable(services, etat, Base, martin, ColonneResponsableNom));
  EXPECT_EQ(Nom(martin), "ALBERT");
  EXPECT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"editer MARTIN 20", "actualiser 1010"}));
  EXPECT_TRUE(etat.TriAFaire);
  // A column that is not sorted marks nothing.
  (void)autre;
  etat.TriAFaire = false;
  services.Textes[ColonneResponsableTelephone] = "0102";
  ModifierCelluleResponsable(services, etat, Base, durand, ColonneResponsableTelephone);
  EXPECT_FALSE(etat.TriAFaire);
  EXPECT_EQ(messages.Messages.size(), 1u);
}

TEST_F(ListeResponsablesActions, AnEditOfTheSortedColumnResortsWhenTheEditEnds) {
  etat.ColonneTri1 = ColonneResponsableAdresse2;
  etat.ColonneTri2 = ColonneResponsableNom;
  RemplirListeResponsables(contenu, etat.ColonneTri1, etat.ColonneTri2, SourceTous);
  EXPECT_EQ(contenu.RessourcesTriees(), (Numeros{bernard, durand, martin}));
  services.Textes[ColonneResponsableAdresse2] = "Z";
  ModifierCelluleResponsable(services, etat, Base, bernard, ColonneResponsableAdresse2);
  EXPECT_TRUE(etat.TriAFaire);
  // Not while editing: the rows keep their order until the edit ends.
  EXPECT_EQ(contenu.RessourcesTriees(), (Numeros{bernard, durand, martin}));
  services.Appels.clear();
  ValiderEditionListeResponsables(services, etat);
  EXPECT_EQ(contenu.RessourcesTriees(), (Numeros{durand, martin, bernard}));
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"tri", "affichage courant"}));
  EXPECT_FALSE(etat.TriAFaire);
  // Without a pending re-sort only the display is refreshed.
  services.Appels.clear();
  ValiderEditionListeResponsables(services, etat);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"affichage courant"}));
}

TEST_F(ListeResponsablesActions, FlagsToggleAndACivilityChosen) {
  for (std::uint32_t attendu : {1u, 0u}) {
    ModifierCelluleResponsable(services, etat, Base, durand, ColonneResponsableAvecSMS);
    EXPECT_EQ(Champ(durand, &TypeResponsable::AvecSMS), attendu);
  }
  ModifierCelluleResponsable(services, etat, Base, durand, ColonneResponsableAdressePrivee);
  EXPECT_EQ(Champ(durand, &TypeResponsable::AdressePrivee), 1u);
  // A civility for a guardian that had one: done, no moving on.
  services.CiviliteChoisie = monsieur;
  EXPECT_FALSE(ModifierCelluleResponsable(services, etat, Base, durand, ColonneResponsableCivilite));
  TypeResponsable a;
  TAccesResponsables::LireArticle(Base, durand, a);
  EXPECT_EQ(a.Civilite, monsieur);
  // The civility chooser closed without a row: nothing.
  services.CiviliteChoisie = 0;
  EXPECT_FALSE(ModifierCelluleResponsable(services, etat, Base, durand, ColonneResponsableCivilite));
  TAccesResponsables::LireArticle(Base, durand, a);
  EXPECT_EQ(a.Civilite, monsieur);
  // A guardian without a civility (the empty one, below 2) moves on to the next row.
  const std::uint32_t vide = CiviliteVide(Base);
  ASSERT_NE(vide, 0u);
  ASSERT_LT(vide, 2u);
  const std::uint32_t sans = Responsable("NOUVEAU", "Jo", "5 rue", vide);
  services.CiviliteChoisie = madame;
  EXPECT_TRUE(ModifierCelluleResponsable(services, etat, Base, sans, ColonneResponsableCivilite));
  TAccesResponsables::LireArticle(Base, sans, a);
  EXPECT_EQ(a.Civilite, madame);
  // A civility into BERNARD's key is refused and told.
  const std::uint32_t double_ = Responsable("BERNARD", "Luc", "2 rue", madame);
  TEnregistreurMessages messages;
  services.Appels.clear();
  services.CiviliteChoisie = monsieur;
  ModifierCelluleResponsable(services, etat, Base, double_, ColonneResponsableCivilite);
  TAccesResponsables::LireArticle(Base, double_, a);
  EXPECT_EQ(a.Civilite, madame);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(services.Appels.front(), "bip");
}

TEST_F(ListeResponsablesActions, DeletionAsksThenDeletes) {
  const std::string un = Formater(TraduireOuCle("WinAffResponsableConfirmationSuppressionUnResponsable_S"),
                                  {std::string("Mme Paul MARTIN")});
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    services.Liste = {martin};
    SupprimerSelectionResponsables(services, Base);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, un);
    EXPECT_EQ(messages.Messages[0].Boutons, MDBYes | MDBNo);
    EXPECT_TRUE(TAccesResponsables::Existe(Base, martin));
  }
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    services.Liste = {martin, bernard};
    services.Appels.clear();
    SupprimerSelectionResponsables(services, Base);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte,
              Formater(TraduireOuCle("WinAffResponsableConfirmationSuppressionPlusieursResponsables_D"), {2}));
    EXPECT_FALSE(TAccesResponsables::Existe(Base, martin));
    EXPECT_FALSE(TAccesResponsables::Existe(Base, bernard));
    EXPECT_TRUE(TAccesResponsables::Existe(Base, durand));
    EXPECT_TRUE(services.Reselectionnes.empty());
    EXPECT_EQ(services.Appels, (std::vector<std::string>{"actualiser 1100", "liste"}));
  }
  {
    TEnregistreurMessages messages;  // nothing selected: nothing asked
    services.Liste.clear();
    SupprimerSelectionResponsables(services, Base);
    EXPECT_TRUE(messages.Messages.empty());
  }
}

// The cells painted: a read-only list takes the skin's background unless selected; the tick of
// a set flag centred.
TEST_F(ListeResponsablesActions, PaintedCellsOfAReadOnlyList) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierChampResponsableNumero(Base, durand, "TOrdreModifierAvecSMSResponsable", 1, &r));
  Liberer(r);
  TPeintresColonnesResponsables peintres;
  peintres.Base = Base;
  peintres.Contenu = &contenu;
  TBVSkinListe liste;
  AjouterColonnesResponsables(liste, peintres);
  ASSERT_EQ(liste.NombreColonnesNommees(), 16);
  EXPECT_EQ(liste.GetNomColonne(liste.NumeroColonne("ColResponsableNom")), "ColResponsableNom");
  EXPECT_EQ(liste.NombreTris(), 2);
  // The name, the first names and the SMS flag, by their place among the columns.
  const std::vector<std::size_t> colonnes{ColonneResponsableNom - 1u, ColonneResponsablePrenom - 1u,
                                          ColonneResponsableAvecSMS - 1u};
  TZoKStringList& interne = *liste.ListeInterne();
  interne.SetFixedCols(0);
  interne.SetDefaultRowHeight(20);
  const auto peindre = [&](std::uint8_t options, const char* nom) {
    RemplirListeResponsables(contenu, ColonneResponsableNom, ColonneResponsablePrenom, options);
    interne.SetRowCount(4);
    liste.resize(16 * 92 + 30, 160);
    liste.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&liste));
    return KitTest::Rendu(interne, nom);
  };
  const QImage lecture = peindre(SourceTous | ListeLectureSeule, "liste-responsables-lecture-seule");
  const QImage edition = peindre(SourceTous, "liste-responsables");
  const TColor fond = TBVSkinListe::CouleurFondSkinListe(&interne);
  ASSERT_NE(fond, 0xFFFFFFu);
  const auto cellule = [&](std::size_t i, int rang) { return interne.RectangleDeCellule(static_cast<int>(i), rang); };
  const auto pixel = [&](const QImage& image, const TRect& c, int dx, int dy) {
    return QColor(image.pixel(c.Left + dx, c.Top + dy));
  };
  // Rows: BERNARD (current), DURAND, MARTIN. Near the right edge of each cell, after the text.
  for (int rang = 2; rang <= 3; ++rang)
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
      EXPECT_EQ(pixel(lecture, cellule(colonnes[i], rang), 88, 4), VersQColor(fond)) << rang << " " << i;
      EXPECT_EQ(pixel(edition, cellule(colonnes[i], rang), 88, 4), QColor(Qt::white)) << rang << " " << i;
    }
  // The tick: green pixels in the 16-pixel square centred in DURAND's SMS cell only.
  const auto verts = [&](const QImage& image, const TRect& c) {
    int n = 0;
    const int gauche = c.Left + (c.Largeur() - 16) / 2, haut = c.Top + (c.Hauteur() - 16) / 2;
    for (int y = haut; y < haut + 16; ++y)
      for (int x = gauche; x < gauche + 16; ++x) {
        const QColor q(image.pixel(x, y));
        if (q.green() > 120 && q.red() < 120 && q.blue() < 120) ++n;
      }
    return n;
  };
  const std::size_t sms = colonnes[2];
  EXPECT_GT(verts(edition, cellule(sms, 2)), 5);
  EXPECT_EQ(verts(edition, cellule(sms, 1)), 0);
  EXPECT_EQ(verts(edition, cellule(sms, 3)), 0);
  EXPECT_GT(verts(lecture, cellule(sms, 2)), 5);
}

// The horizontal extent (left, right excluded) of the dark pixels of a band of the image.
std::pair<int, int> etendueSombreTitre(const QImage& image, const TRect& r) {
  int gauche = r.Right, droite = r.Left;
  for (int y = r.Top + 3; y < r.Bottom - 3; ++y)
    for (int x = r.Left + 2; x < r.Right - 2; ++x)
      if (qGray(image.pixel(x, y)) < 100) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x + 1);
      }
  return {gauche, droite};
}

// The title row: the long caption of list 38 centred in bold, the short one when the long one
// does not fit in the cell less 10 pixels.
TEST_F(ListeResponsablesActions, TitlesLongOrShortCentred) {
  TContextePeintresEssai contexte;
  TLigneCatalogueColonne l;
  l.Genre = 4;
  l.NumeroListe = ListeResponsables;
  l.Identifiant = "ColResponsableTelPortable";
  l.TitreCourt = "Port.";
  l.TitreLong = "Telephone portable";
  ASSERT_TRUE(contexte.Memoire.Ajouter(l));
  TPeintresColonnesResponsables peintres;
  peintres.Contexte = &contexte;
  for (int largeur : {200, 92}) {
    TZoKStringList liste;
    liste.AjouterColonne("ColResponsableTelPortable", largeur, {}, {}, {}, {}, peintres.PeintreTitre());
    liste.SetFixedCols(0);
    liste.SetRowCount(2);
    liste.SetDefaultRowHeight(20);
    liste.resize(largeur + 20, 60);
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    const QImage image = KitTest::Rendu(liste, "liste-responsables-titres");
    QFont gras = liste.font();
    gras.setBold(true);
    const QFontMetrics m(gras);
    const bool long_ = m.horizontalAdvance("Telephone portable") <= largeur - 10;
    EXPECT_EQ(long_, largeur == 200);
    const TRect titre = liste.RectangleDeCellule(0, 0);
    const auto [g, d] = etendueSombreTitre(image, titre);
    EXPECT_NEAR(d - g, m.horizontalAdvance(long_ ? "Telephone portable" : "Port."), 4) << largeur;
    EXPECT_NEAR((g + d) / 2, (titre.Left + titre.Right) / 2, 3) << largeur;
  }
}

}  // namespace
}  // namespace brevanor::test
