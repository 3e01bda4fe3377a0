// The class list window on a school built through the product's orders (three classes of two
// parts each), painted offscreen: the class and part rows in their order, the cell texts at
// their columns' computed places, the red occupation rate above 100 and its "XXX", the part
// marker, the cells that cannot be edited on the skin's background, the counts and the
// selection's round trip.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "app/application/menus/MenusModele.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"
#include "model/reference/FamillesAffichees.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "model/courses/Mef.h"
#include "ui/kit/windows/Selec.h"
#include "ui/resources/CommandesClasses.h"
#include "ui/resources/FicheListeClasses.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/OutilsPeintresListes.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

class TServicesFenetreClasses : public IServicesListeClasses {
 public:
  bool AfficherPartiesDeClasse() override { return true; }
  std::int32_t TauxOccupation(std::uint32_t classe) override { return Taux.count(classe) ? Taux[classe] : 0; }
  TEvaluationClasse Evaluation(std::uint32_t, std::uint32_t partie) override {
    TEvaluationClasse e;
    e.Semaines = 2;
    e.Trous = partie != 0 ? 5 : 7;
    return e;
  }
  std::vector<TBesoinNiveau> BesoinsNiveaux() override { return {{3, 2}}; }
  std::string LibelleNiveau(std::uint32_t niveau) override { return niveau == 3 ? "3e" : ""; }
  std::map<std::uint32_t, std::int32_t> Taux;
};

const std::vector<TColonneFicheListe> flcColonnes{
    {ColClasseNom, 90, {}}, {ColClasseEff, 50, {}}, {ColClasseTrouGlobal, 60, {}}, {ColClasseTOP, 60, {}}};

bool flcRouge(QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; }
bool flcSombre(QRgb p) { return qGray(p) < 110 && !flcRouge(p); }

class FicheListeClassesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 1, 2, 3, 2), ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.Parties.size(), 6u);
    ASSERT_TRUE(SetExtraitTousGenre(base, 2, true));
    // C1's rate cannot be computed, C2's is above 100, C3's below.
    services.Taux = {{ecole.Classes[0], TauxIncalculable}, {ecole.Classes[1], 120}, {ecole.Classes[2], 50}};
    etat = std::make_unique<TContexteListeClasses>(base, reglages, &services);
    for (const auto& [id, court] : std::vector<std::pair<const char*, const char*>>{
             {"ColClasseNom", "Nom"}, {"ColClasseEff", "Eff."}, {"ColClasseTrouGlobal", "Trous"}, {"ColClasseTOP", "TOP"}}) {
      TLigneCatalogueColonne l;
      l.Genre = 4;
      l.NumeroListe = ListeClasses;
      l.Identifiant = id;
      l.TitreCourt = l.TitreLong = court;
      ASSERT_TRUE(titres.Memoire.Ajouter(l));
    }
    fiche = std::make_unique<TFicheListeClasses>(*etat);
    fiche->ContextePeintres = &titres;
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    fiche->Liste()->SetBVSkinData(&skin);
    fiche->EnregistrerColonnes(flcColonnes);
    fiche->resize(280, 200);
    TRect zone{0, 0, 280, 200};
    fiche->Placer(TInfosDisposition{}, zone);
    fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    fiche->Remplir();
  }
  void TearDown() override {
    fiche.reset();
    etat.reset();
    KitTest::TearDown();
  }
  QRect Cellule(int rang, int ligne) const {
    TBVSkinListe& l = *fiche->Liste();
    return VersQRect(l.RectangleDeCellule(rang, ligne)).translated(l.ListeInterne()->mapTo(fiche.get(), QPoint(0, 0)));
  }
  // The horizontal extent of the pixels that pass the test inside a cell.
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
  std::uint32_t Cl(std::size_t i) const { return ElementClasse(ecole.Classes[i]); }
  std::uint32_t Pa(std::size_t i) const { return ElementClasse(ecole.Classes[i / 2], ecole.Parties[i]); }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TServicesFenetreClasses services;
  TReglagesListes reglages;
  std::unique_ptr<TContexteListeClasses> etat;
  TContextePeintresEssai titres;
  TBVbsSkinData skin;
  std::unique_ptr<TFicheListeClasses> fiche;
};

TEST_F(FicheListeClassesTest, ClassesEtPartiesPeintesAuxPointsCalcules) {
  // The class list's flags: the extracted classes, their parts by the display option.
  const Numeros attendu{Cl(0), Pa(0), Pa(1), Cl(1), Pa(2), Pa(3), Cl(2), Pa(4), Pa(5)};
  ASSERT_EQ(fiche->NombreLignesClasses(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(fiche->ElementDeLigne(1 + static_cast<int>(i)), attendu[i]) << i;
  const QImage image = KitTest::Rendu(*fiche, "liste-classes-fenetre");
  const QFontMetrics m(fiche->Liste()->ListeInterne()->font());
  for (int ligne = 1; ligne <= static_cast<int>(attendu.size()); ++ligne)
    for (int rang = 0; rang < static_cast<int>(flcColonnes.size()); ++rang) {
      const TValeurCelluleClasse v = fiche->ValeurCellule(rang, ligne);
      const QRect r = Cellule(rang, ligne).adjusted(1, 1, -1, -1);
      // Texts in the rate column are red on C1 and C2, dark elsewhere.
      const bool rouge = flcColonnes[static_cast<std::size_t>(rang)].Numero == ColClasseTOP &&
                         (ligne == 1 || ligne == 4);
      const auto [g, d] = Etendue(image, r, rouge ? &flcRouge : &flcSombre);
      if (v.Texte.empty()) {
        EXPECT_GE(g, d) << ligne << " " << rang;
        continue;
      }
      const QString texte = QString::fromStdString(v.Texte);
      EXPECT_NEAR(d - g, m.horizontalAdvance(texte.trimmed()), 3) << ligne << " " << rang << " " << v.Texte;
      if (v.Alignement == AlignementDroite)
        EXPECT_NEAR(d, r.right() + 1 - 2, 3) << v.Texte;
      else  // a part's name after its blanks, right of the part marker
        EXPECT_NEAR(g, r.left() + 2 + m.horizontalAdvance(texte) - m.horizontalAdvance(texte.trimmed()), 2) << v.Texte;
      if (rouge) {
        const auto sombre = Etendue(image, r, &flcSombre);
        EXPECT_GE(sombre.first, sombre.second) << "no dark text beside the red one: " << v.Texte;
      }
    }
  EXPECT_EQ(fiche->ValeurCellule(3, 1).Texte, "XXX");
  EXPECT_EQ(fiche->ValeurCellule(3, 4).Texte, "120%");
  EXPECT_EQ(fiche->ValeurCellule(3, 7).Texte, "50%");
  EXPECT_EQ(fiche->ValeurCellule(0, 2).Texte, "     C1a");
  EXPECT_GE(Etendue(image, Cellule(0, 2), &flcSombre).first, Cellule(0, 2).left() + 15);
  EXPECT_EQ(fiche->ValeurCellule(2, 1).Texte, "3,5");
  EXPECT_EQ(fiche->ValeurCellule(2, 2).Texte, "-1");
  // A part row's marker: lime, 5 x 7 pixels at 10 from the left and 5 from the top.
  const QRect nom = Cellule(0, 2);
  EXPECT_EQ(image.pixel(nom.left() + 12, nom.top() + 8) & 0xFFFFFF, 0x00FF00u);
  EXPECT_NE(image.pixel(nom.left() + 12, Cellule(0, 1).top() + 8) & 0xFFFFFF, 0x00FF00u);
  // A part of the class's second partition: its marker is fuchsia, the colour read in the
  // partition's record.
  const std::uint32_t partition = TAccesPartiesDeClasse::GetPartition(base, ecole.Parties[0]);
  TypePartition p;
  ASSERT_TRUE(TPartition::LireArticle(base, partition, p));
  p.CouleurParties = CouleurPartiesSeconde;
  ASSERT_TRUE(TypeQo::Modifier(TPartition::Table(base)->Curseur(), partition, &p));
  const QImage seconde = KitTest::Rendu(*fiche, "liste-classes-partie-seconde");
  EXPECT_EQ(seconde.pixel(nom.left() + 12, nom.top() + 8) & 0xFFFFFF, 0xFF00FFu);
  EXPECT_EQ(TPeintresColonnesClassesBase(base).CouleurPartition(0), 0u);
  // The rate cannot be edited: on the skin's background; the headcount keeps the list's white.
  const QRgb fondSkin = VersQColor(TBVSkinListe::CouleurFondSkinListe(fiche->Liste()->ListeInterne())).rgb() & 0xFFFFFF;
  ASSERT_NE(fondSkin, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(Cellule(3, 7).left() + 2, Cellule(3, 7).bottom() - 1) & 0xFFFFFF, fondSkin);
  EXPECT_EQ(image.pixel(Cellule(1, 7).left() + 2, Cellule(1, 7).bottom() - 1) & 0xFFFFFF, 0xFFFFFFu);
}

// The family column's title names the family held for the classes in the current display
// context, and the default caption while none is held.
TEST_F(FicheListeClassesTest, TitreFamilleDesClasses) {
  TPeintresColonnesClassesBase reponses(base);
  EXPECT_EQ(reponses.NomTypeFamille(), TraduireOuCle("WinAffFamilleFamille"));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerFamille(base, "Options", GenreFamilleDeGenreAffichage(3), &r)) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  const std::vector<std::uint32_t> familles = FamillesDeGenre(base, GenreFamilleDeGenreAffichage(3));
  ASSERT_EQ(familles.size(), 1u);
  TFamillesParAffichage* table = FamillesParAffichage(contexte, base->GetNumero());
  ASSERT_NE(table, nullptr);
  table->Definir(ContexteAffichageFamilles(contexte), 3, familles[0]);
  EXPECT_EQ(reponses.NomTypeFamille(), "Options");
  // Held for another genre only: the classes' title keeps the default caption.
  table->Definir(ContexteAffichageFamilles(contexte), 3, 0);
  table->Definir(ContexteAffichageFamilles(contexte), 2, familles[0]);
  EXPECT_EQ(reponses.NomTypeFamille(), TraduireOuCle("WinAffFamilleFamille"));
}

TEST_F(FicheListeClassesTest, TriSelectionEtComptes) {
  // On the rate, the highest first; each class's parts stay under it.
  fiche->ChangerCritereTri(ColClasseTOP);
  EXPECT_EQ(fiche->ElementDeLigne(1), Cl(0));
  EXPECT_EQ(fiche->ElementDeLigne(4), Cl(1));
  EXPECT_EQ(fiche->ElementDeLigne(5), Pa(2));
  EXPECT_EQ(fiche->ElementDeLigne(7), Cl(2));
  TComptesListeClasses comptes;
  fiche->Liste()->SelectionnerLigne(fiche->LigneDElement(Pa(3)));
  fiche->Liste()->SelectionnerLigne(fiche->LigneDElement(Cl(2)));
  ASSERT_TRUE(fiche->Compter(comptes));
  EXPECT_EQ(comptes.Total, 3u);
  EXPECT_EQ(comptes.Listees, 3u);
  EXPECT_EQ(comptes.Selectionnees, 2u);
  TypeTableauIndices elements;
  elements.Initialiser();
  fiche->LireSelection(elements);
  ASSERT_EQ(elements.Nombre(), 2u);
  fiche->Liste()->ViderSelection();
  fiche->AppliquerSelection(elements);
  EXPECT_EQ(fiche->Liste()->NombreLignesSelectionnees(), 2);
  std::uint32_t n1 = 0, n2 = 0;
  std::uint8_t g1 = 0, g2 = 0;
  ASSERT_TRUE(fiche->RessourceDElement(Pa(3), n1, g1, n2, g2));
  EXPECT_EQ((Numeros{n1, g1, n2, g2}), (Numeros{ecole.Classes[1], 2, ecole.Parties[3], 3}));
  // Hints: the name left-trimmed; none for a column the catalogue does not know.
  EXPECT_EQ(fiche->TexteBulle(1, 5), "C2a");
  EXPECT_EQ(fiche->TexteBulle(4, 4), "120%");
  TContextePeintresEssai vide;
  fiche->ContextePeintres = &vide;
  EXPECT_EQ(fiche->TexteBulle(1, 5), "");
  fiche->ContextePeintres = &titres;
  TypeTableauIndices affiches;
  affiches.Initialiser();
  EXPECT_EQ(fiche->ElementsAffiches(affiches), 3);
}

// The distribution list is read-only: every cell on the skin's background, but the selected
// row's, which shows the selection.
TEST_F(FicheListeClassesTest, ListeEnLectureSeule) {
  fiche->TCustomFicheListeClasses::Remplir(DrapeauxRepartitionClasses);
  ASSERT_EQ(fiche->NombreLignesClasses(), 3u);
  fiche->Liste()->SelectionnerLigne(2);
  const QImage image = KitTest::Rendu(*fiche, "liste-classes-lecture-seule");
  const QRgb fondSkin = VersQColor(TBVSkinListe::CouleurFondSkinListe(fiche->Liste()->ListeInterne())).rgb() & 0xFFFFFF;
  for (int ligne = 1; ligne <= 3; ++ligne)
    for (int rang = 0; rang < static_cast<int>(flcColonnes.size()); ++rang) {
      const QRect r = Cellule(rang, ligne);
      if (ligne == 2)
        EXPECT_NE(image.pixel(r.right() - 1, r.bottom() - 1) & 0xFFFFFF, fondSkin) << rang;
      else
        EXPECT_EQ(image.pixel(r.right() - 1, r.bottom() - 1) & 0xFFFFFF, fondSkin) << ligne << " " << rang;
    }
}

// The preparation list's level rows: across the whole row, bold, on the skin's row colour.
TEST_F(FicheListeClassesTest, LigneDeNiveauSurToutLaLigne) {
  fiche->TCustomFicheListeClasses::Remplir(DrapeauxPreparationClasses);
  ASSERT_EQ(fiche->ElementDeLigne(1), ElementNiveau(0));
  ASSERT_EQ(fiche->ElementDeLigne(5), ElementNiveau(3));
  const QImage image = KitTest::Rendu(*fiche, "liste-classes-niveaux");
  const QRgb fond = VersQColor(TBVSkinListe::CouleurFondLigneSkin(fiche->Liste()->ListeInterne(), 1, 2)).rgb() & 0xFFFFFF;
  for (int rang = 0; rang < static_cast<int>(flcColonnes.size()); ++rang) {
    const QRect r = Cellule(rang, 5);
    EXPECT_EQ(image.pixel(r.right() - 1, r.bottom() - 1) & 0xFFFFFF, fond) << rang;
    EXPECT_NE(image.pixel(Cellule(rang, 2).right() - 1, Cellule(rang, 2).bottom() - 1) & 0xFFFFFF, fond) << rang;
  }
  QFont gras = fiche->Liste()->ListeInterne()->font();
  gras.setBold(true);
  const std::string texte = ValeurColonneALaPosition(fiche->Contenu(), 5, ColClasseNiv).Texte;
  const int largeur = QFontMetrics(gras).horizontalAdvance(QString::fromStdString(texte));
  ASSERT_GT(largeur, Cellule(0, 5).width());  // it must run over the first column
  const QRect ligne = Cellule(0, 5).united(Cellule(static_cast<int>(flcColonnes.size()) - 1, 5)).adjusted(1, 1, -1, -1);
  const auto [g, d] = Etendue(image, ligne, &flcSombre);
  EXPECT_NEAR(g, Cellule(0, 5).left() + 3, 2);
  EXPECT_NEAR(d - g, largeur, 4);
}

// The cells edited through the window: a class list that creates and edits, a headcount typed
// in its cell over the number editor, a taken name refused with the kit's message box, a class
// typed on the creation row listed first; the painted cells read at their computed places.
TEST_F(FicheListeClassesTest, CellulesEditeesParLaFenetre) {
  struct TBips : IServicesCommandesClasses {
    void Bip() override { ++Nombre; }
    int Nombre = 0;
  } bips;
  TServicesModificationsListesKit boites;
  TContexteModificationsListes listes;
  listes.Base = base;
  listes.Reglages = &reglages;
  listes.Services = &boites;
  TContexteCommandesClasses commandes;
  commandes.Listes = &listes;
  commandes.Classes = etat.get();
  commandes.Services = &bips;
  TFicheListeClasses edition(*etat);
  edition.ContextePeintres = &titres;
  edition.Liste()->SetBVSkinData(&skin);
  edition.ActiverEdition(commandes);
  edition.EnregistrerColonnes(flcColonnes);
  edition.resize(280, 220);
  TRect zone{0, 0, 280, 220};
  edition.Placer(TInfosDisposition{}, zone);
  edition.Liste()->ListeInterne()->SetDefaultRowHeight(18);
  edition.Remplir();
  edition.show();
  TZoKStringList& l = *edition.Liste()->ListeInterne();
  ASSERT_TRUE(EstLigneCreation(l, 1));
  ASSERT_EQ(edition.ElementDeLigne(2), Cl(0));
  const int ligneC3 = edition.LigneDElement(Cl(2));
  ASSERT_GT(ligneC3, 1);
  std::vector<bool> suites;
  // Types into the editor once it is open (the list may turn the event loop before it opens).
  std::function<void(QWidget* TContexteKit::*, std::string, int)> taper = [&](QWidget* TContexteKit::*editeur,
                                                                              std::string texte, int essais) {
    auto* x = static_cast<QLineEdit*>(Kit.get()->*editeur);
    if (x == nullptr) {
      if (essais > 0) Ensuite([&taper, editeur, texte, essais] { taper(editeur, texte, essais - 1); });
      else (void)TerminerSaisieEnCours(true);
      return;
    }
    x->selectAll();
    QTest::keyClicks(x, QString::fromStdString(texte));
    QTest::keyClick(x, Qt::Key_Return);
    // An edit that goes on opens the next entry: noted, then left (flushed after each step when
    // none opened).
    Ensuite([&] { suites.push_back(TerminerSaisieEnCours(true)); });
  };
  const auto ensuiteTaper = [&](QWidget* TContexteKit::*editeur, std::string texte) {
    Ensuite([&taper, editeur, texte] { taper(editeur, texte, 20); });
  };

  // The headcount of C3 over the number editor.
  const bool sansEffectif = TAccesClasses::GetEffectif(base, ecole.Classes[2]) == 0;
  ensuiteTaper(&TContexteKit::EditeurNombre, "27");
  ASSERT_TRUE(l.EditerCelluleCourante({1, ligneC3}));
  QCoreApplication::processEvents();
  EXPECT_EQ(TAccesClasses::GetEffectif(base, ecole.Classes[2]), 27u);
  // There was none: the editing went on to the next entry.
  EXPECT_EQ(suites, (std::vector<bool>{sansEffectif}));
  // A taken name: the kit's box says so, the name stays.
  TEnregistreurMessages messages;
  const std::string nomC2 = TAccesClasses::GetNom(base, ecole.Classes[1]);
  ensuiteTaper(&TContexteKit::EditeurTexte, nomC2);
  ASSERT_TRUE(l.EditerCelluleCourante({0, edition.LigneDElement(Cl(0))}));
  QCoreApplication::processEvents();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Ce nom est déjà dans la liste.");
  EXPECT_EQ(bips.Nombre, 1);
  EXPECT_NE(TAccesClasses::GetNom(base, ecole.Classes[0]), nomC2);
  EXPECT_EQ(suites, (std::vector<bool>{sansEffectif, false}));  // a refused name does not go on
  // A class typed on the creation row: listed first.
  ensuiteTaper(&TContexteKit::EditeurTexte, "6N");
  l.EditionCreation({0, 1});
  QCoreApplication::processEvents();
  const std::uint32_t nouvelle = TAccesClasses::NumeroDeNom(base, "6N");
  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(edition.ElementDeLigne(2), ElementClasse(nouvelle));
  EXPECT_EQ(edition.NombreLignesClasses(), 10u);

  const QImage image = KitTest::Rendu(edition, "liste-classes-edition");
  const QFontMetrics m(l.font());
  const auto cellule = [&](int rang, int ligne) {
    return VersQRect(l.RectangleDeCellule(rang, ligne)).translated(l.mapTo(&edition, QPoint(0, 0))).adjusted(1, 1, -1, -1);
  };
  // The headcount right-aligned, 2 pixels from the cell's right; the new name at the left.
  const QRect eff = cellule(1, edition.LigneDElement(Cl(2)));
  const auto [g, d] = Etendue(image, eff, &flcSombre);
  EXPECT_NEAR(d, eff.right() + 1 - 2, 3);
  EXPECT_NEAR(d - g, m.horizontalAdvance("27"), 3);
  const QRect nom = cellule(0, 2);
  const auto [gn, dn] = Etendue(image, nom, &flcSombre);
  EXPECT_NEAR(gn, nom.left() + 2, 2);
  EXPECT_NEAR(dn - gn, m.horizontalAdvance("6N"), 3);
}

// The MEF dialog of the class commands on the kit: the marks as the window's ticks (grey for a
// MEF some classes hold, none for one none holds), a click ticks a row, the validated marks
// written as links after the question on two classes.
TEST_F(FicheListeClassesTest, DialogueDesMEFCochesEtLiens) {
  for (const char* code : {"M1", "M2"}) ASSERT_TRUE(CreerMEF(base, code, "", code, std::string("MEF ") + code, true));
  std::vector<std::uint32_t> mefs;
  (void)TMEF::PourChaque(base, 3, [&](std::uint32_t m) {
    mefs.push_back(m);
    return false;
  });
  ASSERT_EQ(mefs.size(), 2u);
  struct TLiens : ILiensClassesMEF {
    std::vector<std::uint32_t> MEFDeClasse(std::uint32_t c) override { return {Liens[c].begin(), Liens[c].end()}; }
    bool AjouterLien(std::uint32_t c, std::uint32_t m) override { return Liens[c].insert(m).second; }
    bool RetirerLien(std::uint32_t c, std::uint32_t m) override { return Liens[c].erase(m) == 1; }
    std::map<std::uint32_t, std::set<std::uint32_t>> Liens;
  } liens;
  liens.Liens[ecole.Classes[0]] = {mefs[0]};
  struct TSelection : IServicesModificationsListes {
    std::vector<std::uint32_t> ElementsSelectionnes(std::uint8_t) override { return Elements; }
    bool RessourceDeLigne(std::uint8_t, std::uint32_t e, std::uint32_t& n, std::uint8_t& g, std::uint32_t& n2,
                          std::uint8_t& g2) override {
      n = n2 = e;
      g = g2 = 2;
      return true;
    }
    bool Question(const std::string& texte, bool) override {
      Questions.push_back(texte);
      return true;
    }
    std::vector<std::uint32_t> Elements;
    std::vector<std::string> Questions;
  } selection;
  selection.Elements = {ecole.Classes[0], ecole.Classes[1]};
  TContexteModificationsListes listes;
  listes.Base = base;
  listes.Reglages = &reglages;
  listes.Services = &selection;
  TServicesCommandesClassesKit kit;
  kit.Listes = &listes;
  TContexteCommandesClasses commandes;
  commandes.Listes = &listes;
  commandes.Classes = etat.get();
  commandes.Services = &kit;
  commandes.LiensMEF = &liens;
  const auto vert = [](QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; };
  const auto gris = [](QRgb p) {
    return std::abs(qRed(p) - qGreen(p)) < 16 && std::abs(qGreen(p) - qBlue(p)) < 16 && qGray(p) < 200;
  };
  const auto contient = [](const QImage& image, const QRect& r, auto test) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.valid(x, y) && test(image.pixel(x, y))) return true;
    return false;
  };
  bool vu = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    vu = true;
    EXPECT_EQ(s->Caption().toStdString(), "Sélectionner les MEF");
    ASSERT_EQ(s->Nombre(), 3);
    TBVSkinListe& l = *s->ListeChoix;
    // The tick column is the first one.
    const auto coche = [&](int item) {
      return VersQRect(l.RectangleDeCellule(0, item)).translated(l.ListeInterne()->mapTo(s, QPoint(0, 0))).adjusted(2, 2, -2, -2);
    };
    QImage image = KitTest::Rendu(*s, "classes-choix-mef");
    EXPECT_FALSE(contient(image, coche(1), vert));
    EXPECT_TRUE(contient(image, coche(1), gris));  // M1: some classes
    EXPECT_FALSE(contient(image, coche(2), vert));
    EXPECT_FALSE(contient(image, coche(2), gris));  // M2: none
    s->CliquerItem(2);
    image = KitTest::Rendu(*s, "classes-choix-mef-coche");
    EXPECT_TRUE(contient(image, coche(2), vert));
    s->Valider();
  });
  EXPECT_TRUE(ChoisirMEFClassesSelectionnees(commandes));
  ASSERT_TRUE(vu);
  EXPECT_EQ(selection.Questions, (std::vector<std::string>{"Voulez-vous modifier les MEF des classes sélectionnées ?"}));
  // M2 for both; M1 kept where it was.
  EXPECT_EQ(liens.Liens[ecole.Classes[0]], (std::set<std::uint32_t>{mefs[0], mefs[1]}));
  EXPECT_EQ(liens.Liens[ecole.Classes[1]], (std::set<std::uint32_t>{mefs[1]}));
}

// The main menu's class commands as the list module installs them: the deletion command on the
// class display deletes its marked classes after the question (always put); the establishment
// command refuses before any window on a base open for consultation.
TEST_F(FicheListeClassesTest, CommandesDuMenuSurLAffichageDesClasses) {
  TNetGenre* table = TAccesClasses::Table(base);
  ASSERT_TRUE(CreerClasse(table, "9Z"));
  const std::uint32_t nouvelle = TAccesClasses::NumeroDeNom(base, "9Z");
  ASSERT_NE(nouvelle, 0u);
  struct TAffichageClasses : IServicesModificationsListes {
    std::uint8_t GenreAffichageCourant() override { return genreaffichage::Classes; }
    bool ConsultationSeule() override { return Consultation; }
    bool Consultation = false;
  } affichage;
  TContexteModificationsListes listes;
  listes.Base = base;
  listes.Reglages = &reglages;
  listes.Services = &affichage;
  TServicesCommandesClassesKit kit;
  kit.Listes = &listes;
  TContexteCommandesClasses commandes;
  commandes.Listes = &listes;
  commandes.Classes = etat.get();
  commandes.Services = &kit;
  TCommandesListesClasses menu(listes, commandes);
  SelectionsParGenre()[genreaffichage::Classes].SelectionReference.Ajouter(nouvelle);
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  const TElementMenu element{};
  EXPECT_TRUE(menu.SupprimerSelection(TCommandeMenu{element}));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_FALSE(TAccesClasses::Existe(base, nouvelle));
  affichage.Consultation = true;
  EXPECT_FALSE(menu.AffecterEtablissementClasses(TCommandeMenu{element}));
  EXPECT_EQ(messages.Messages.size(), 1u);
}

}  // namespace
}  // namespace brevanor::test
