// The subject list window on a school built by the product's orders, painted offscreen: cell
// texts and colours read at the cells' computed points, the title and creation rows, the edit
// handlers driven through the in-place editor, the creation row and the quick search on the
// family names.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Familles.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/FicheListeMatieres.h"
#include "ui/resources/courses/models/ColonnesCours.h"

namespace brevanor::test {

namespace {

// The test form: the list control of the subject list forms (title row and creation row).
class TFicheListeMatieresEssai : public TCustomFicheListeMatieres {
 public:
  explicit TFicheListeMatieresEssai(TContexteListeMatieres& k)
      : TCustomFicheListeMatieres(k), Controle(new TBVSkinListe(this)) {
    Controle->SetZoKOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    Controle->SetFixedRows(2);
    // The creation row's invitation, as the concrete forms give it.
    Controle->ListeInterne()->LibelleCreationCourt = Controle->ListeInterne()->LibelleCreationLong =
        QString::fromStdString(TraduireOuCle("WinConstNouveau"));
  }
  TBVSkinListe* Liste() override { return Controle; }
  void Placer(const TInfosDisposition&, TRect&) override {}
  TBVSkinListe* Controle;  // owned by the form
};

// The list's sort on the label (the sort value the label order's position) and the window's own
// reactions to the list logic.
class TServicesFicheEssai : public IServicesListeMatieres {
 public:
  TNetBase* Base = nullptr;
  TCustomFicheListeMatieres* Fiche = nullptr;
  std::vector<std::string> Appels;
  void TrierListeMatieres() override {
    Appels.push_back("tri");
    std::vector<std::uint32_t> ordre;
    (void)TMatiere::PourChaque(Base, 3, [&](std::uint32_t m, const TypeMatiere&) {
      ordre.push_back(m);
      return false;
    });
    void* curseur = TMatiere::Table(Base)->Curseur();
    for (std::size_t i = 0; i < ordre.size(); ++i) {
      TypeMatiere a;
      if (!TMatiere::Lire(Base, ordre[i], a)) continue;
      a.ValeurTriMatiere = static_cast<std::uint32_t>(i + 1);
      (void)TypeQo::Modifier(curseur, ordre[i], &a);
    }
  }
  void SelectionnerMatiereCourante(std::uint32_t m) override {
    Appels.push_back("courante " + std::to_string(m));
    if (Fiche != nullptr) Fiche->SelectionnerMatiereCourante(m);
  }
  void ActualiserAffichages() override { Appels.push_back("affichages"); }
  void Bip() override { Appels.push_back("bip"); }
  // The colour dialog: the colour chosen, or cancelled.
  bool CouleurChoisie = true;
  std::uint32_t Couleur = 0x00FF00;
  bool ChoisirCouleur(std::uint32_t& c) override {
    c = Couleur;
    return CouleurChoisie;
  }
};

// The extent (left, right excluded) of the pixels of a rectangle darker than the grey given.
std::pair<int, int> etendueSombre(const QImage& image, const QRect& r, int seuil = 110) {
  int gauche = r.right() + 1, droite = r.left();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < seuil) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x + 1);
      }
  return {gauche, droite};
}

class FicheListeMatieres : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 2, 2, 2, 2), ecole))
        << ecole.Erreur;
    ASSERT_TRUE(CreerMatiere(TMatiere::Table(base), "LAT", "Latin"));
    latin = TMatiere::NumeroDeLibelleEtCode(base, "Latin", "LAT");
    ASSERT_TRUE(CreerMatiere(TMatiere::Table(base), "GREC", "Grec"));
    grec = TMatiere::NumeroDeLibelleEtCode(base, "Grec", "GREC");
    k.Base = base;
    k.Services = &services;
    k.Familles = &familles;
    services.Base = base;
    ExtraireMatieres(k, 0);
    services.TrierListeMatieres();
    services.Appels.clear();
    patience = CrochetExecuterAvecPatience;
    CrochetExecuterAvecPatience = [](const QString&, const TTravail& travail) { travail(); };
    enregistreur = std::make_unique<TEnregistreurMessages>();
    for (const auto& [identifiant, court, long_] :
         {std::tuple{"ColMatiereCode", "Code", "Code"}, std::tuple{"ColMatiereLibelle", "Libellé", "Libellé"},
          std::tuple{"ColMatiereDiscipline", "Disc.", "Discipline"},
          std::tuple{"ColMatiereEffectifParGroupe", "Eff.", "Effectif par groupe"}}) {
      TLigneCatalogueColonne ligne;
      ligne.NumeroListe = NumeroListeMatieres;
      ligne.Identifiant = identifiant;
      ligne.TitreCourt = court;
      ligne.TitreLong = long_;
      ASSERT_TRUE(catalogue.Ajouter(ligne));
    }
  }
  void TearDown() override {
    fiche.reset();
    enregistreur.reset();
    CrochetExecuterAvecPatience = patience;
    LibererMoteurBase(contexte, 0);
    KitTest::TearDown();
  }
  // The window with its columns, laid out, shown and painted.
  QImage Peindre(const char* nom) {
    if (!fiche) {
      fiche = std::make_unique<TFicheListeMatieresEssai>(k);
      services.Fiche = fiche.get();
      fiche->Catalogue = &catalogue;
      fiche->EnregistrerColonnes();
      fiche->resize(520, 200);
      fiche->Controle->setGeometry(0, 0, 520, 200);
      fiche->Controle->ListeInterne()->SetDefaultRowHeight(19);
      fiche->show();
    }
    fiche->Actualiser(0);
    return KitTest::Rendu(*fiche, nom);
  }
  bool allerA(std::uint32_t matiere) { return TypeQo::AllerA(TMatiere::Table(base)->Curseur(), matiere); }
  // A cell in the form's coordinates: the column by number, the row of the list control.
  QRect Cellule(std::int32_t colonne, int rangee) const {
    TBVSkinListe& l = *fiche->Controle;
    const QRect r = VersQRect(l.RectangleDeCellule(colonne - 1, rangee));
    return r.translated(l.ListeInterne()->mapTo(fiche.get(), QPoint(0, 0)));
  }
  int Rangee(std::uint32_t matiere) const { return fiche->Controle->FixedRows() - 1 + fiche->LigneDeMatiere(matiere); }
  // Runs a column's edit handler on a row of the list control with the given keys in its editor.
  bool Editer(std::int32_t colonne, int rangee, const QString& texte, Qt::Key touche = Qt::Key_Return) {
    DansEditeur([texte, touche](QLineEdit* e) {
      e->setText(texte);
      QTest::keyClick(e, touche);
    });
    return Rappeler(colonne, rangee);
  }
  // Runs a column's edit handler on a row of the list control; its go-on answer.
  bool Rappeler(std::int32_t colonne, int rangee) {
    const TColonneNommee* c = fiche->Controle->ListeInterne()->ColonneAffichee(colonne);
    EXPECT_NE(c, nullptr);
    bool continuer = true;
    TypeToucheDeValidation finale = tvRetour;
    if (c != nullptr && c->Rappel) c->Rappel(fiche->Controle->ListeInterne(), colonne - 1, rangee, continuer, finale);
    return continuer;
  }
  void DansEditeur(std::function<void(QLineEdit*)> action) {
    Ensuite([this, action] {
      auto* e = qobject_cast<QLineEdit*>(Kit->EditeurTexte);
      ASSERT_NE(e, nullptr);
      action(e);
    });
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> v;
    for (const TMessageEnregistre& m : enregistreur->Messages) v.push_back(m.Texte);
    return v;
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t latin = 0, grec = 0;
  TServicesFicheEssai services;
  TFamillesAffichees familles;
  TCatalogueColonnesMemoire catalogue;
  TContexteListeMatieres k;
  TCrochetExecuterAvecPatience patience;
  std::unique_ptr<TEnregistreurMessages> enregistreur;
  std::unique_ptr<TFicheListeMatieresEssai> fiche;
};

}  // namespace

TEST_F(FicheListeMatieres, CellsTitlesAndTheCreationRowAtTheirPoints) {
  // Latin red, in the sub-family "Anciennes" of the family shown; the family chosen for the
  // list's mode and the subjects' genre.
  ASSERT_TRUE(allerA(latin));
  ASSERT_TRUE(ModifierCouleurMatiere(TMatiere::Table(base), 0x0000FF, nullptr));
  ASSERT_TRUE(CreerFamille(base, "Langues", GenreFamMatiere, nullptr));
  const std::uint32_t langues = FamillesDeGenre(base, GenreFamMatiere).front();
  ASSERT_TRUE(CreerSousFamille(base, "Anciennes", langues, nullptr));
  const std::uint32_t anciennes = SousFamillesDeFamille(base, langues).front();
  ASSERT_TRUE(AssocierSousFamilleAElement(base, anciennes, latin, nullptr));
  familles.Choisir(k.ModeListe, GenreAffichageMatieres, langues);
  ASSERT_TRUE(allerA(grec));
  ASSERT_TRUE(ModifierEffectifParGroupeMatiere(TMatiere::Table(base), 14, nullptr));
  // Latin in the discipline "LCA".
  TypeDiscipline lca;
  EcrireTexteCourt(&lca.Nom, 8, "LCA");
  EcrireTexteCourt(&lca.Libelle, 15, "Lang. anciennes");
  ASSERT_TRUE(CreerDisciplineSurModele(base, lca));
  const std::uint32_t discipline = TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur());
  ASSERT_TRUE(allerA(latin));
  ASSERT_TRUE(ModifierDisciplineMatiere(TMatiere::Table(base), discipline, nullptr));

  const QImage image = Peindre("liste-matieres-fenetre");
  ASSERT_EQ(fiche->NombreLignesMatieres(), static_cast<int>(NombreMatieresListe(base)));
  EXPECT_EQ(fiche->Controle->RowCount(), 2 + fiche->NombreLignesMatieres());
  // In label order: Grec, Latin, then the school's subjects.
  ASSERT_EQ(fiche->MatiereDeLigne(1), grec);
  ASSERT_EQ(fiche->MatiereDeLigne(2), latin);

  // The colour cell filled with the subject's colour; a new subject's silver elsewhere.
  const QRect rouge = Cellule(ColMatiereCouleur, Rangee(latin));
  EXPECT_EQ(image.pixel(rouge.center()) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(Cellule(ColMatiereCouleur, Rangee(grec)).center()) & 0xFFFFFF, 0xC0C0C0u);

  // The code from 5 pixels, the label from 3, the headcount right-aligned ("-" for 0).
  const QRect code = Cellule(ColMatiereCode, Rangee(latin)).adjusted(1, 1, -1, -1);
  EXPECT_NEAR(etendueSombre(image, code).first, code.left() - 1 + 5, 2);
  const QRect libelle = Cellule(ColMatiereLibelle, Rangee(latin)).adjusted(1, 1, -1, -1);
  EXPECT_NEAR(etendueSombre(image, libelle).first, libelle.left() - 1 + 3, 2);
  const QRect quatorze = Cellule(ColMatiereEffectifParGroupe, Rangee(grec)).adjusted(1, 1, -1, -1);
  const QRect tiret = Cellule(ColMatiereEffectifParGroupe, Rangee(latin)).adjusted(1, 1, -1, -1);
  const auto [g14, d14] = etendueSombre(image, quatorze);
  const auto [gTiret, dTiret] = etendueSombre(image, tiret, 160);
  EXPECT_NEAR(d14, quatorze.right() + 1 - 3, 3);
  EXPECT_NEAR(dTiret, tiret.right() + 1 - 3, 3);
  EXPECT_GT(d14 - g14, dTiret - gTiret);

  // The family cell: the sub-family's name for Latin, nothing for Grec.
  const QRect familleLatin = Cellule(ColMatiereFamille, Rangee(latin)).adjusted(1, 1, -1, -1);
  const QRect familleGrec = Cellule(ColMatiereFamille, Rangee(grec)).adjusted(1, 1, -1, -1);
  EXPECT_LT(etendueSombre(image, familleLatin).first, etendueSombre(image, familleLatin).second);
  EXPECT_GE(etendueSombre(image, familleGrec).first, etendueSombre(image, familleGrec).second);
  TLigneColonnesMatieres ligne{&k, latin};
  EXPECT_EQ(TexteColonneMatiere(ligne, ColMatiereFamille), "Anciennes");
  EXPECT_EQ(TexteColonneMatiere(ligne, ColMatiereEffectifParGroupe), "-");
  EXPECT_EQ(TexteColonneMatiere(ligne, ColMatiereDiscipline), "LCA Lang. anciennes");
  const QRect disciplineLatin = Cellule(ColMatiereDiscipline, Rangee(latin)).adjusted(1, 1, -1, -1);
  EXPECT_NEAR(etendueSombre(image, disciplineLatin).first, disciplineLatin.left() - 1 + 3, 2);
  TLigneColonnesMatieres ligneGrec{&k, grec};
  EXPECT_EQ(TexteColonneMatiere(ligneGrec, ColMatiereDiscipline), "");

  // The family title: the pencil 2 pixels from the left, then the family's name from 17.
  const QRect titreFamille = Cellule(ColMatiereFamille, 0);
  const QImage crayon = ImageParNom("crayon1Etat");
  const int yCrayon = titreFamille.top() + (titreFamille.height() - crayon.height()) / 2;
  int opaques = 0, egaux = 0;
  for (int j = 0; j < crayon.height(); ++j)
    for (int i = 0; i < crayon.width(); ++i)
      if (qAlpha(crayon.pixel(i, j)) == 255) {
        ++opaques;
        if ((image.pixel(titreFamille.left() + 2 + i, yCrayon + j) & 0xFFFFFF) == (crayon.pixel(i, j) & 0xFFFFFF)) ++egaux;
      }
  EXPECT_GT(opaques, 0);
  EXPECT_EQ(egaux, opaques);
  EXPECT_GE(etendueSombre(image, titreFamille.adjusted(17, 1, -1, -1)).first, titreFamille.left() + 17);
  // The colour column's title: the palette picture centred.
  const QRect titreCouleur = Cellule(ColMatiereCouleur, 0);
  const QImage palette = ImageParNom("PaletteDesCouleurs");
  const QPoint coin(titreCouleur.left() + (titreCouleur.width() - palette.width()) / 2,
                    titreCouleur.top() + (titreCouleur.height() - palette.height()) / 2);
  const QPoint milieu(palette.width() / 2, palette.height() / 2);
  if (qAlpha(palette.pixel(milieu)) == 255) {
    EXPECT_EQ(image.pixel(coin + milieu) & 0xFFFFFF, palette.pixel(milieu) & 0xFFFFFF);
  }

  // The creation row out of an entry: the invitation centred across the row.
  const QRect rangee = Cellule(ColMatiereCouleur, 1).united(Cellule(ColMatiereFamille, 1)).adjusted(20, 1, -20, -1);
  const auto [gN, dN] = etendueSombre(image, rangee, 160);
  EXPECT_LT(gN, dN);
  EXPECT_NEAR((gN + dN) / 2, rangee.center().x(), 4);
}

TEST_F(FicheListeMatieres, LabelAndCodeEditsThroughTheHandlersAndARefusalKeepsTheOldText) {
  (void)Peindre("ListeMatieres");
  k.GenreTri = 3;
  // Latin renamed: re-sorted as the entry goes on and it is not the last row.
  EXPECT_TRUE(Editer(ColMatiereLibelle, Rangee(latin), "  Latin ancien "));
  EXPECT_EQ(TMatiere::LibelleDe(base, latin), "Latin ancien");
  EXPECT_TRUE(services.Appels.empty());
  // The code through its handler; codes alone need not be unique.
  fiche->PasDeContinuation = true;
  EXPECT_FALSE(Editer(ColMatiereCode, Rangee(grec), "LAT"));
  EXPECT_EQ(TMatiere::GetCode(base, grec), "LAT");
  fiche->PasDeContinuation = false;

  // Grec given Latin's label and code: refused with the beep and the message, its label kept in
  // the base, the buffer and the cell.
  services.Appels.clear();
  enregistreur->Messages.clear();
  EXPECT_TRUE(Editer(ColMatiereLibelle, Rangee(grec), "Latin ancien"));
  EXPECT_EQ(TMatiere::LibelleDe(base, grec), "Grec");
  EXPECT_EQ(LireTexteCourt(&k.Modele.Libelle), "Grec");
  EXPECT_EQ(services.Appels, std::vector<std::string>{"bip"});
  EXPECT_EQ(Textes(), std::vector<std::string>{TraduireOuCle("WinAffMatiereNomDejaDansListe")});
  TLigneColonnesMatieres ligne{&k, grec};
  EXPECT_EQ(TexteColonneMatiere(ligne, ColMatiereLibelle), "Grec");

  // Escape changes nothing and ends the entry; the list is then sorted on its label.
  services.Appels.clear();
  EXPECT_FALSE(Editer(ColMatiereLibelle, Rangee(grec), "Autre", Qt::Key_Escape));
  EXPECT_EQ(TMatiere::LibelleDe(base, grec), "Grec");
  EXPECT_EQ(services.Appels, std::vector<std::string>{"tri"});
  // With the codes in use, the list's no-continue state ends an accepted entry, which re-sorts.
  services.Appels.clear();
  fiche->PasDeContinuation = true;
  k.CodesMatieres = true;
  EXPECT_FALSE(Editer(ColMatiereLibelle, Rangee(latin), "Latin"));
  EXPECT_EQ(TMatiere::LibelleDe(base, latin), "Latin");
  EXPECT_EQ(services.Appels, std::vector<std::string>{"tri"});
  // A headcount typed as -12 is stored as 12; the entry goes on since it was 0.
  EXPECT_TRUE(Editer(ColMatiereEffectifParGroupe, Rangee(latin), "-12"));
  TypeMatiere m;
  ASSERT_TRUE(TMatiere::Lire(base, latin, m));
  EXPECT_EQ(m.EffectifParGroupe, 12u);
  EXPECT_FALSE(Editer(ColMatiereEffectifParGroupe, Rangee(latin), "8"));
}

TEST_F(FicheListeMatieres, TheCreationRowMakesSubjectsUntilEscapeWithTheLabelsCode) {
  (void)Peindre("ListeMatieres");
  k.CodesMatieres = true;
  const std::uint32_t avant = TMatiere::NombreArticles(base);
  // The first label typed, then Escape in the next creation's label editor.
  bool premier = true;
  std::function<void()> etape;
  etape = [&] {
    auto* e = qobject_cast<QLineEdit*>(Kit->EditeurTexte);
    if (e == nullptr || (!premier && e->text() == "Histoire ancienne")) {
      Ensuite(etape);
      return;
    }
    if (premier) {
      premier = false;
      e->setText("Histoire ancienne");
      QTest::keyClick(e, Qt::Key_Return);
      Ensuite(etape);
    } else {
      QTest::keyClick(e, Qt::Key_Escape);
    }
  };
  Ensuite(etape);
  fiche->Controle->ListeInterne()->EditionCreation({ColMatiereLibelle - 1, 1});
  EXPECT_FALSE(premier);
  ASSERT_EQ(TMatiere::NombreArticles(base), avant + 1);
  const std::uint32_t cree = TMatiere::NumeroDeLibelleEtCode(base, "Histoire ancienne", "HISTOI");
  ASSERT_NE(cree, 0u);
  // Extracted and listed, made current through the list (which sorted again); the model zeroed.
  EXPECT_NE(fiche->LigneDeMatiere(cree), 0);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"courante " + std::to_string(cree), "tri"}));
  EXPECT_EQ(LireTexteCourt(&k.Modele.Libelle), "");
  EXPECT_TRUE(enregistreur->Messages.empty());
}

TEST_F(FicheListeMatieres, TheColourEntryGoesOnOverSubjectsStillAtTheNewColour) {
  (void)Peindre("ListeMatieres");
  k.GenreTri = 1;
  // Grec at silver: coloured, the entry goes on and the row (not the last) is not sorted.
  EXPECT_TRUE(Rappeler(ColMatiereCouleur, Rangee(grec)));
  EXPECT_EQ(TMatiere::GetCouleur(base, grec), 0x00FF00u);
  EXPECT_TRUE(services.Appels.empty());
  // Coloured already: the entry stops and the list is sorted on the colour.
  services.Couleur = 0xFF0000;
  EXPECT_FALSE(Rappeler(ColMatiereCouleur, Rangee(grec)));
  EXPECT_EQ(TMatiere::GetCouleur(base, grec), 0xFF0000u);
  EXPECT_EQ(services.Appels, std::vector<std::string>{"tri"});
  // Cancelled on a silver subject: nothing changes and the entry stops.
  services.CouleurChoisie = false;
  EXPECT_FALSE(Rappeler(ColMatiereCouleur, Rangee(latin)));
  EXPECT_EQ(TMatiere::GetCouleur(base, latin), CouleurMatiereDefaut);
  // The painted cell follows.
  const QImage image = Peindre("ListeMatieres");
  EXPECT_EQ(image.pixel(Cellule(ColMatiereCouleur, Rangee(grec)).center()) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(FicheListeMatieres, SelectionAndResourcesOfTheRows) {
  (void)Peindre("ListeMatieres");
  TypeTableauIndices s;
  s.Initialiser();
  (void)s.Ajouter(latin);
  (void)s.Ajouter(grec);
  (void)SetExtraitMatiere(base, grec, false);
  fiche->Actualiser(0);
  (void)SetExtraitMatiere(base, grec, true);
  // Grec is no row: only Latin is selected.
  fiche->AppliquerSelection(s);
  TypeTableauIndices lue;
  fiche->LireSelection(lue);
  ASSERT_EQ(lue.Nombre(), 1u);
  EXPECT_EQ(lue.Elements()[0], latin);
  std::uint32_t n = 9, n2 = 9;
  std::uint8_t g = 9, g2 = 9;
  EXPECT_TRUE(fiche->RessourceDElement(latin, n, g, n2, g2));
  EXPECT_EQ(n, latin);
  EXPECT_EQ(n2, latin);
  EXPECT_EQ(g, 0);
  EXPECT_FALSE(fiche->RessourceDElement(999999, n, g, n2, g2));
  EXPECT_EQ(n, 0u);
  const TypeComptesMatieres c = fiche->Compter();
  EXPECT_EQ(c.Total, TMatiere::NombreArticles(base) - 1);
  EXPECT_EQ(c.Listees, NombreMatieresListe(base));
  EXPECT_EQ(c.Selectionnees, 1u);
  // The subjects' entry of the selections has the conversions of subject numbers.
  const TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageMatieres];
  ASSERT_TRUE(infos.ElementDeRessource);
  std::uint32_t element = 0;
  EXPECT_TRUE(infos.ElementDeRessource(static_cast<std::int32_t>(latin), 1, latin, element, 1));
  EXPECT_EQ(element, latin);
}

TEST_F(FicheListeMatieres, QuickSearchOnTheFamilyNames) {
  for (const char* nom : {"Arts", "Langues", "Sciences"}) ASSERT_TRUE(CreerFamille(base, nom, GenreFamMatiere, nullptr));
  ASSERT_TRUE(CreerFamille(base, "Zoologie", GenreFamProfesseur, nullptr));
  // The data rows' sort values on the family: 1, 2, 3, 3...
  std::vector<std::uint32_t> lignes;
  (void)TMatiere::PourChaque(base, 7, [&](std::uint32_t m, const TypeMatiere& a) {
    if (a.EstExtraite != 0) lignes.push_back(m);
    return false;
  });
  ASSERT_GE(lignes.size(), 4u);
  void* curseur = TMatiere::Table(base)->Curseur();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    TypeMatiere a;
    ASSERT_TRUE(TMatiere::Lire(base, lignes[i], a));
    a.ValeurTriMatiere = static_cast<std::uint32_t>(std::min<std::size_t>(i + 1, 3));
    ASSERT_TRUE(TypeQo::Modifier(curseur, lignes[i], &a));
  }
  k.GenreTri = 6;
  struct Cas {
    const char* texte;
    std::uint32_t rang;
  };
  // "Z" is after every subject family: the teachers' family's position is past every value.
  for (const Cas& c : {Cas{"A", 1}, Cas{"B", 2}, Cas{"langues", 2}, Cas{"Sc", 3}, Cas{"Z", static_cast<std::uint32_t>(lignes.size())}})
    EXPECT_EQ(RangMatiereParTexte(k, c.texte), c.rang) << c.texte;
}

}  // namespace brevanor::test

namespace brevanor::test {

// The course list's sort mark after a subject edit: 2 for a first sort column reading the
// subject (its subject or its colour), 4 for a second one.
TEST(MarqueTriCoursMatiere, FromTheCourseListsSortColumns) {
  struct Cas {
    const char* premiere;
    const char* seconde;
    std::uint8_t marque;
  };
  for (const Cas& c : {Cas{"ColCoursMatiere", "", 2}, Cas{"ColCoursCouleur", "ColCoursMatiere", 6},
                       Cas{"ColCoursProf", "ColCoursCouleur", 4}, Cas{"ColCoursProf", "ColCoursClasse", 0},
                       Cas{"", "", 0}})
    EXPECT_EQ(MarqueTriCoursApresMatiere(c.premiere, c.seconde), c.marque) << c.premiere << " " << c.seconde;
  ASSERT_STREQ(ColonnesCours[ColCoursMatiere].Identifiant, "ColCoursMatiere");
  ASSERT_STREQ(ColonnesCours[ColCoursCouleur].Identifiant, "ColCoursCouleur");
}

// The family shown is kept per display mode and genre; a genre past the 19 is none.
TEST(FamillesAffichees, PerModeAndGenre) {
  TFamillesAffichees f;
  f.Choisir(4, GenreAffichageMatieres, 12);
  f.Choisir(4, 19, 5);
  EXPECT_EQ(f.Famille(4, GenreAffichageMatieres), 12u);
  EXPECT_EQ(f.Famille(4, 0), 0u);
  EXPECT_EQ(f.Famille(0, GenreAffichageMatieres), 0u);
  EXPECT_EQ(f.Famille(4, 19), 0u);
  TContexteListeMatieres k;
  k.Familles = &f;
  k.ModeListe = 4;
  EXPECT_EQ(FamilleAfficheeMatieres(k), 12u);
  k.GenreAffichage = 2;
  EXPECT_EQ(FamilleAfficheeMatieres(k), 0u);
}

}  // namespace brevanor::test
