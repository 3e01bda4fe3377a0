/*
 * Shows and edits, class by class, the constraints between a subject A and its subjects B, on a
 * panel working over the caller's Etat. Entrer opens the session and Sortir closes it, each
 * changing the multiple selection of the subject list. User actions go to the model's routines,
 * then to Actualiser, which sets the row counts, selections and visibility from Etat; changes to
 * classes pass through ApresModification first. The painters read Etat directly, so a change to it
 * must be followed by a refresh. A quick entry window and a small frame in the hour picker serve
 * changes to many classes at once.
 */
#include "ui/coursedialogs/FicheContraintesMatieres.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <QResizeEvent>
#include <memory>
#include <string_view>
#include <utility>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/Matieres.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/controls/Titres.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "netbase/NetBaseZoK.h"
#include "ui/resources/FicheListeMatieres.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"

namespace brevanor {

namespace {

constexpr int cmHauteurRangee = 18, cmLargeurClasse = 90, cmLargeurMarque = 50, cmLargeurHeures = 60;
constexpr int cmLargeurCouleur = 30, cmLargeurCode = 96, cmLargeurLibelle = 140, cmEcart = 5;
constexpr int cmHauteurMessage = 20, cmHauteurTitre = 20, cmHauteurSousTitre = 16;

QString cmTexte(const std::string& t) { return QString::fromStdString(t); }

// The constraint columns: the list's name, the group over it and its title's keys.
struct TColonneContrainteFiche {
  const char* Nom;
  const char* Groupe;
  const char* Titre;
};
// The position in this table is also the index into a class row's Contraintes and the column
// number given to the model's routines, so the order must not change alone. Columns of one group
// must stay next to each other, because the group header is stretched over equal neighbours.
constexpr TColonneContrainteFiche cmColonnes[NombreColonnesContrainte] = {
    {"ColCntMemeDemiJournee", "FicContrainteMatiereClasseIncompatibilite", "FicContrainteMatiereClasseDemiJ"},
    {"ColCntMemeJournee", "FicContrainteMatiereClasseIncompatibilite", "FicContrainteMatiereClasseJ"},
    {"ColCntDeuxJours", "FicContrainteMatiereClasseIncompatibilite", "FicContrainteMatiereClasse2J"},
    {"ColCntSuccessionInterdite1", "FicContrainteMatiereClasseSI", "FicContrainteMatiereClasse12"},
    {"ColCntSuccessionInterdite2", "FicContrainteMatiereClasseSI", "FicContrainteMatiereClasse21"},
    {"ColCntMaxHDemiJournee", "FicContrainteMatiereClasseMaxHoraire", "FicContrainteMatiereClasseDemiJ"},
    {"ColCntMaxHJournee", "FicContrainteMatiereClasseMaxHoraire", "FicContrainteMatiereClasseJ"},
};
constexpr const char* cmColonneClasse = "ColCntClasse";
// The columns of the selection dialog of the subjects B: code and label.
constexpr int cmLargeurCodeSelection = 68, cmLargeurLibelleSelection = 200;
// The columns of the subjects B and their hints.
constexpr std::pair<const char*, const char*> cmHintsMatieresB[] = {
    {"1", "FicCntMatHint1"}, {"2", "FicCntMatHint2"}, {"3", "FicCntMatHint3"}};

TBVSkinListe* cmListe(QWidget* parent, const char* nom) {
  auto* l = new TBVSkinListe(parent);
  l->setObjectName(nom);
  l->SetScrollBars(ssVertical);
  l->SetFixedCols(0);
  // Editing is off by default here; the constructor turns it on again for the subjects B when they
  // can be changed.
  TZoKStringList* interne = l->ListeInterne();
  interne->Editable = false;
  interne->SetDefaultRowHeight(cmHauteurRangee);
  return l;
}

// The subjects' columns: the colour, the code (when the base shows codes) and the label.
int cmLargeurMatieres(bool codes) { return cmLargeurCouleur + (codes ? cmLargeurCode : 0) + cmLargeurLibelle; }

// Adds to the columns' widths the two borders, the scroll bar, 2 pixels for each named column and
// 4 more. With codes shown, the subjects need 30 + 96 + 140 = 266, then 3 * 2 + 4, so 276 plus
// borders and scroll bar. The list must already have its columns, since they are counted.
int cmLargeurListe(TBVSkinListe* l, int colonnes) {
  return colonnes + 2 * TBVSkinListe::EpaisseurBordureListe() + TBVSkinListe::LargeurAscenseurListe() +
         2 * l->NombreColonnesNommees() + 4;
}

}  // namespace

// An index past the constraint columns gives the class column's name instead of reading beyond the
// table.
std::string TFicheContraintesMatieres::NomColonne(std::size_t colonne) {
  return colonne < NombreColonnesContrainte ? cmColonnes[colonne].Nom : cmColonneClasse;
}

TFicheContraintesMatieres::TFicheContraintesMatieres(TNetBase* base, TEtatContraintesMatieres& etat, bool consultation,
                                                     QWidget* parent, bool codesMatieres)
    : TZoKPanel(parent), Base(base), Etat(etat), Consultation(consultation), CodesMatieres(codesMatieres) {
  // A base of another type, or one open read-only, forces consultation whatever the caller asked.
  // This must come before the lines below, which choose the rows and the editing options from
  // Consultation.
  if (auto* zok = dynamic_cast<TNetBaseZoK*>(Base); zok == nullptr || zok->EstEnLectureSeule()) Consultation = true;
  // Outside consultation each list has one more fixed row: the creation row for the subjects, the
  // pencil row for the classes. Data rows are found by subtracting these counts, so the first
  // class is grid row 2 in consultation and grid row 3 otherwise.
  LignesFixesMatieres = Consultation ? 1 : 2;
  LignesFixesClasses = Consultation ? 2 : 3;
  setObjectName("PanelContraintesMatiere");
  SetBevelOuter(bvNone);
  Croix = ImageParNom("CocheCroixRouge");
  Crayon = ImageParNom("crayon1Etat");

  Message = new TBVLabel(this);
  Message->setObjectName("PanelMessage");
  Message->setAlignment(Qt::AlignCenter);
  TitreMatieresB = new TBVSkinPanelTitre(this);
  TitreMatieresB->setObjectName("TitreListeContraintesMatiere");
  TitreMatieresB->SetCaption(cmTexte(TraduireOuCle("FicCntMaMatiereB")));
  SousTitre = new TBVLabel(this);
  SousTitre->setObjectName("SousTitreListeCntMatiere");
  SousTitre->setAlignment(Qt::AlignCenter);
  SousTitre->SetCaption(cmTexte(TraduireOuCle("FicCntMaLieeeALaMatiere")));
  TitreClasses = new TBVSkinPanelTitre(this);
  TitreClasses->setObjectName("TitreListeContrainteMatiereClasse");
  TitreClasses->SetIdentifiantAide("MFicheContraintesMatieres");
  TitreClasses->SetCaption(cmTexte(TraduireOuCle("FicContrainteMatiereClasseIC")));

  ListeMatieresB = cmListe(this, "ListeContraintesMatiere");
  ListeMatieresB->SetFixedRows(LignesFixesMatieres);
  // The same painter serves cells and titles; PeindreMatiere tells them apart by the row number.
  const auto matiere = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState e, TRect& rect) {
    PeindreMatiere(l, c, r, e, rect);
  };
  ListeMatieresB->AjouterColonne("1", cmLargeurCouleur, {}, {}, matiere, {}, matiere);
  // Without codes there is no column "2", and the label column "3" moves to the second place. That
  // is why the hints and the painter go by the column's name and not by its position.
  if (CodesMatieres) ListeMatieresB->AjouterColonne("2", cmLargeurCode, {}, {}, matiere, {}, matiere);
  TRappelEdition ajouter;
  if (!Consultation) {
    // The creation row of the label column adds subjects B; the deletion of rows removes them.
    ajouter = [this](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation&) {
      continuer = false;
      TRect ancre = l->RectangleDeCellule(c, r);
      // The cell's rectangle is turned from list coordinates into screen coordinates for the
      // dialog, its size kept: a cell 140 wide whose corner maps to x = 510 becomes 510 to 650.
      const QPoint origine = l->mapToGlobal(QPoint(ancre.Left, ancre.Top));
      ancre = {origine.x(), origine.y(), origine.x() + ancre.Largeur(), origine.y() + ancre.Hauteur()};
      AjouterMatieresBChoisies(ancre);
    };
    ListeMatieresB->SetZoKOptions(AvecMultiSelec | AvecCreation | AvecSuppression);
    ListeMatieresB->ListeInterne()->Editable = true;
    ListeMatieresB->ListeInterne()->LibelleCreationCourt = cmTexte(TraduireOuCle("FicCntMaAjouterCourt"));
    ListeMatieresB->ListeInterne()->LibelleCreationLong = cmTexte(TraduireOuCle("FicCntMaAjouterLong"));
    ListeMatieresB->SurSuppression = [this](QWidget*) { ProtegerGestionnaire([this] { SupprimerMatieresBSelectionnees(); }); };
  }
  ListeMatieresB->AjouterColonne("3", cmLargeurLibelle, {}, ajouter, matiere, {}, matiere);
  ListeMatieresB->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    const TListCoord c = ListeMatieresB->ListeInterne()->PositionCellule(x, y);
    // Clicks on the title and creation rows are not a choice of subject, so only data rows go on,
    // counted from 0.
    if (c.Y >= ListeMatieresB->FixedRows())
      ProtegerGestionnaire([&] { ChoisirMatiereB(c.Y - ListeMatieresB->FixedRows()); });
  };
  // Over the title row each column's own hint; over a data row of the label column, the
  // subject's label.
  ListeMatieresB->OnZoKHint = [this](QWidget*, int colonne, int ligne) {
    // Grid columns count from 0 and displayed named columns from 1, hence the + 1.
    const std::string nom = ListeMatieresB->GetNomColonneAffichee(colonne + 1);
    if (ligne == 0) {
      for (const auto& [colonneB, cle] : cmHintsMatieresB)
        if (nom == colonneB) return cmTexte(TraduireOuCle(cle));
      return QString();
    }
    const int n = ligne - ListeMatieresB->FixedRows();
    if (nom != "3" || n < 0 || n >= static_cast<int>(Etat.MatieresB.size())) return QString();
    return cmTexte(TMatiere::LibelleDe(Base, Etat.MatieresB[static_cast<std::size_t>(n)]));
  };
  ChoisirMatieres = [this](const TRect& ancre) {
    // The selection dialog of the subjects, several at once.
    std::vector<std::uint32_t> choisies;
    // The session and the source are declared before the window, so they are destroyed after it.
    // The session is also read once the dialog has closed, to turn the selected rows into
    // subjects.
    TSessionSelection session;
    TSourceSelectionBase source(Base);
    std::unique_ptr<TFicheSelection> f(TFicheSelection::Creer(session, source));
    f->hide();
    f->Preparer(SelectionMatieres, 0, false, false, false);
    f->SetCaption(cmTexte(TraduireOuCle("FicCntMaMatiere")));
    if (f->BoutonAnnuler != nullptr) f->BoutonAnnuler->SetCaption(cmTexte(TraduireOuCle("FicCntMaBoutonAnnuler")));
    if (f->ListeSelection != nullptr) {
      // The code (when the base shows the codes) and the label of each subject.
      std::vector<TFicheSelection::TColonneElements> colonnes;
      if (CodesMatieres)
        colonnes.push_back({"1", cmLargeurCodeSelection,
                            [this](std::uint8_t, std::uint32_t m) { return TMatiere::GetCode(Base, m); }});
      colonnes.push_back({"2", cmLargeurLibelleSelection,
                          [this](std::uint8_t, std::uint32_t m) { return TMatiere::LibelleDe(Base, m); }});
      f->RemplacerColonnes(colonnes);
      f->ListeSelection->SetZoKOptions(AvecMultiSelec | AvecModification);
      f->ListeSelection->ListeInterne()->SetOptions(f->ListeSelection->ListeInterne()->Options() | goHorzLine);
    }
    // A cancelled dialog returns the empty vector, which AjouterMatieresBChoisies takes as nothing
    // to do.
    if (f->Executer(ancre, f->NombreLignesListe(), {}, {}, false, 0) != 1 || f->ListeSelection == nullptr) return choisies;
    // Selected rows are numbered from 1. AllerALigne moves the session list's current element,
    // which is then read; a row it cannot reach is left out.
    for (int i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
      if (session.Liste.AllerALigne(f->ListeSelection->LigneSelectionnee(i)) && session.Liste.Courante() != nullptr)
        choisies.push_back(session.Liste.Courante()->Numero);
    return choisies;
  };

  ListeClasses = cmListe(this, "ListeContrainteMatiereClasse");
  ListeClasses->SetZoKOptions(AvecMultiSelec);
  ListeClasses->SurSelection = [this](QWidget*) { SelectionClassesChangee(); };
  ListeClasses->SetFixedRows(LignesFixesClasses);
  const auto classe = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreClasse(l, c, r, rect);
  };
  const auto titre = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitreClasse(l, c, r, rect);
  };
  // The class column is added first, so in the painters grid column 0 is the class and constraint
  // i stands in grid column i + 1.
  ListeClasses->AjouterColonne(cmColonneClasse, cmLargeurClasse, {}, {}, classe, {}, titre);
  for (std::size_t i = 0; i < NombreColonnesContrainte; ++i)
    ListeClasses->AjouterColonne(cmColonnes[i].Nom, EstColonneHeures(i) ? cmLargeurHeures : cmLargeurMarque, {}, {},
                                 classe, {}, titre);
  // The picker is given the bounds 1 and one less than the steps in a day: 1 to 19 with the
  // fallback of 20 used when the base is of another type. The caller takes a negative result as a
  // cancelled entry.
  SaisirHeures = [this](std::size_t colonne, std::uint32_t courant, const TRect& ancre) {
    auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
    const int pas = zok != nullptr ? zok->Infos().PasParJour : 20;
    const QString titre = cmTexte(TraduireOuCle("FicContrainteMatiereClasseMaxHeures") + " : " +
                                  TraduireOuCle(colonne == PremiereColonneHeures ? "FicAffContrainteClasseDemiJ"
                                                                                 : "FicAffContrainteClasseJ"));
    return TSaisie().Choisir(titre, 1, pas - 1, static_cast<int>(courant), -1, ancre,
                             cmTexte(TraduireOuCle("WinConstAucun")));
  };
  // This function can be replaced like SaisirHeures; surSelection carries the proposed scope in
  // and the user's choice out. No cell is given as anchor, hence the empty rectangle.
  SaisirHeuresClasses = [this](std::size_t colonne, bool& surSelection) {
    return ChoisirMaximumHoraireClasses(Base, colonne, surSelection, TRect{});
  };
  ListeClasses->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton == Qt::LeftButton) ProtegerGestionnaire([&] { ListeClassesMouseUp(x, y); });
  };
  // Until the first refresh: the message asks for one subject A, the lists hidden.
  Message->SetCaption(cmTexte(TraduireOuCle("FicCntMaChoisirMatiereA")));
  for (QWidget* w : std::initializer_list<QWidget*>{ListeMatieresB, TitreMatieresB, SousTitre, ListeClasses, TitreClasses})
    w->hide();
  Disposer();
}

// Does nothing in consultation or when no chooser is set. The refresh runs only after something
// was chosen, so cancelling leaves the lists and their selection as they are.
void TFicheContraintesMatieres::AjouterMatieresBChoisies(const TRect& ancre) {
  if (Consultation || !ChoisirMatieres) return;
  const std::vector<std::uint32_t> choisies = ChoisirMatieres(ancre);
  if (choisies.empty()) return;
  (void)AjouterMatieresB(Base, Etat, choisies);
  Actualiser(true);
}

// The subjects are collected by number before the model is called, because the rows no longer
// match once it has removed some. Selected row 1 is MatieresB[0], and rows outside the data are
// dropped. With nothing left no question is asked.
void TFicheContraintesMatieres::SupprimerMatieresBSelectionnees() {
  if (Consultation) return;
  std::vector<std::uint32_t> matieres;
  for (int i = 1; i <= ListeMatieresB->NombreLignesSelectionnees(); ++i) {
    const std::uint32_t ligne = ListeMatieresB->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= Etat.MatieresB.size()) matieres.push_back(Etat.MatieresB[ligne - 1]);
  }
  if (matieres.empty()) return;
  if (DemanderConfirmation(TraduireOuCle("WinMatieVVSupprimerContraintesSelectionnees")) != mrYes)
    return;
  (void)SupprimerMatieresB(Base, Etat.MatiereA, matieres);
  Actualiser(true);
}

// Keeps the selection in Etat as class numbers and not as rows, so that it survives a sort or a
// rebuild of the lines. Actualiser uses these numbers to select the same classes again.
void TFicheContraintesMatieres::SelectionClassesChangee() {
  Etat.ClassesSelectionnees.clear();
  for (int i = 1; i <= ListeClasses->NombreLignesSelectionnees(); ++i) {
    const std::uint32_t ligne = ListeClasses->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= Etat.Lignes.size()) Etat.ClassesSelectionnees.push_back(Etat.Lignes[ligne - 1].Classe);
  }
}

// The violations are recomputed first so that the refresh shows the lines with their new state.
void TFicheContraintesMatieres::ApresModification() {
  RecalculerViolationsClasses(Base, Etat);
  Actualiser(true);
}

void TFicheContraintesMatieres::ActualiserTitres() {
  std::string titre = TraduireOuCle("FicContrainteMatiereClasseIC");
  // Both subjects are needed for the precise title. With labels Maths and Physics and a display
  // name X it reads "Maths / Physics - X"; otherwise the general title stays.
  if (Etat.MatiereA != 0 && Etat.MatiereB != 0) {
    titre = TMatiere::LibelleDe(Base, Etat.MatiereA) + " / " + TMatiere::LibelleDe(Base, Etat.MatiereB);
    if (!NomAffichage.empty()) titre += " - " + NomAffichage;
  }
  TitreClasses->SetCaption(cmTexte(titre));
}

void TFicheContraintesMatieres::Actualiser(bool unSujet) {
  // The model returns the position of the row to select, from 0, or a negative number for none;
  // the list counts its data rows from 1, hence the + 1 below.
  const int ligne = ActualiserListeMatieresB(Base, Etat, unSujet);
  ListeMatieresB->SetRowCount(ListeMatieresB->FixedRows() + static_cast<int>(Etat.MatieresB.size()));
  ListeMatieresB->ViderSelection();
  if (ligne >= 0) ListeMatieresB->SelectionnerLigne(ligne + 1);
  // The classes' selection kept over the rebuild.
  const std::vector<std::uint32_t> choisies = Etat.ClassesSelectionnees;
  ListeClasses->SetRowCount(LignesFixesClasses + static_cast<int>(Etat.Lignes.size()));
  ListeClasses->ViderSelection();
  for (std::size_t i = 0; i < Etat.Lignes.size(); ++i)
    if (std::find(choisies.begin(), choisies.end(), Etat.Lignes[i].Classe) != choisies.end())
      ListeClasses->SelectionnerLigne(static_cast<int>(i) + 1);
  // Set again from the copy, whatever the list's events did meanwhile. A class that no longer has
  // a line drops out, and the numbers follow the order of the lines.
  Etat.ClassesSelectionnees.clear();
  for (const TLigneContrainteClasse& l : Etat.Lignes)
    if (std::find(choisies.begin(), choisies.end(), l.Classe) != choisies.end()) Etat.ClassesSelectionnees.push_back(l.Classe);
  Message->SetCaption(cmTexte(TraduireOuCle(unSujet ? "FicCntMaChoisirMatiereB" : "FicCntMaChoisirMatiereA")));
  ListeMatieresB->setVisible(unSujet);
  TitreMatieresB->setVisible(unSujet);
  SousTitre->setVisible(unSujet);
  // The classes make sense only for a pair, so they stay hidden until there is both a subject A
  // and a chosen subject B.
  const bool classes = unSujet && Etat.MatiereB != 0;
  ListeClasses->setVisible(classes);
  TitreClasses->setVisible(classes);
  ActualiserTitres();
  Disposer();
  ListeMatieresB->Invalidate();
  ListeClasses->Invalidate();
}

void TFicheContraintesMatieres::ChoisirMatiereB(int ligne) {
  // The row counts from 0 over the data rows; one outside the list, such as a click below the last
  // subject, changes nothing.
  if (ligne < 0 || ligne >= static_cast<int>(Etat.MatieresB.size())) return;
  Etat.MatiereB = Etat.MatieresB[static_cast<std::size_t>(ligne)];
  Actualiser(true);
}

void TFicheContraintesMatieres::ListeClassesMouseUp(int x, int y) {
  TZoKStringList* l = ListeClasses->ListeInterne();
  const TListCoord cellule = l->PositionCellule(x, y);
  const std::string nom = l->NomColonneEnX(x);
  // TriSurClasse stays when no constraint column is under the pointer. It serves as the sort key
  // for a click on the titles, and the sign tests below keep it from being used as an index into
  // the constraints.
  int colonne = TriSurClasse;
  for (std::size_t i = 0; i < NombreColonnesContrainte; ++i)
    if (nom == cmColonnes[i].Nom) colonne = static_cast<int>(i);
  if (cellule.Y < LignesFixesClasses) {
    // The titles sort on their column; the entry row (outside consultation) of a mark column
    // opens the quick entry, of an hour column the hour entry for many classes.
    if (cellule.Y == 1) TrierLignesClasses(Base, Etat, colonne);
    if (cellule.Y == 2 && !Consultation && colonne >= 0) {
      const std::size_t c = static_cast<std::size_t>(colonne);
      if (!EstColonneHeures(c)) {
        (void)OuvrirSaisieRapide(Base, Etat, c);
      } else if (SaisirHeuresClasses) {
        // The selection is proposed when classes are selected; the picker then replaces this value
        // with the scope the user chose.
        bool surSelection = !Etat.ClassesSelectionnees.empty();
        const int valeur = SaisirHeuresClasses(c, surSelection);
        // A negative value means cancelled. Zero is a real answer and is passed on to the model.
        if (valeur >= 0) (void)AffecterHeuresClasses(Base, Etat, c, static_cast<std::uint32_t>(valeur), surSelection);
      }
    }
  } else {
    if (Consultation) return;
    const int n = cellule.Y - LignesFixesClasses;
    if (n >= static_cast<int>(Etat.Lignes.size()) || colonne < 0) return;
    const std::size_t c = static_cast<std::size_t>(colonne);
    // The line is copied, so its class number stays usable whatever the model's call does to
    // Etat.Lignes.
    const TLigneContrainteClasse ligne = Etat.Lignes[static_cast<std::size_t>(n)];
    if (EstColonneHeures(c)) {
      // A constraint number of 0 means that the class has none, so the base is not read and the
      // entry starts from 0.
      const std::uint32_t courant =
          ligne.Contraintes[c] == 0 ? 0 : TContrainteMatiereClasse::GetMaxHeures(Base, ligne.Contraintes[c]);
      TRect ancre = l->RectangleDeCellule(cellule.X, cellule.Y);
      const QPoint origine = l->mapToGlobal(QPoint(ancre.Left, ancre.Top));
      ancre = {origine.x(), origine.y(), origine.x() + ancre.Largeur(), origine.y() + ancre.Hauteur()};
      // An entry function that is not set counts as a cancelled entry: the method returns and
      // nothing is recomputed.
      const int valeur = SaisirHeures ? SaisirHeures(c, courant, ancre) : -1;
      if (valeur < 0) return;
      (void)AffecterHeures(Base, Etat, ligne.Classe, c, static_cast<std::uint32_t>(valeur));
    } else {
      (void)CliquerMarque(Base, Etat, ligne.Classe, c);
    }
  }
  // Sorting and a cancelled quick entry also arrive here. For a sort this refresh is what puts the
  // selection back on the same classes at their new rows.
  ApresModification();
}

void TFicheContraintesMatieres::Entrer(bool unSujet) {
  EntrerContraintesMatieres(Etat);
  // One subject A at a time in the subject list of the selections.
  const std::shared_ptr<IAffichageListe>& liste = SelectionsParGenre()[GenreAffichageMatieres].ListeCourante;
  ListeMatieresA = liste ? liste->Liste() : nullptr;
  // Only the multiple selection bit is removed; the list's other options stay. Sortir sets the bit
  // again.
  if (ListeMatieresA) ListeMatieresA->SetZoKOptions(ListeMatieresA->ZoKOptions() & ~AvecMultiSelec);
  Actualiser(unSujet);
}

// Ends what Entrer began. The row counts go back to the fixed rows, so no data row is left to
// paint over the state that was just closed.
void TFicheContraintesMatieres::Sortir() {
  if (ListeMatieresA) ListeMatieresA->SetZoKOptions(ListeMatieresA->ZoKOptions() | AvecMultiSelec);
  ListeMatieresA = nullptr;
  SortirContraintesMatieres(Etat);
  ListeMatieresB->SetRowCount(ListeMatieresB->FixedRows());
  ListeClasses->SetRowCount(LignesFixesClasses);
  ListeClasses->hide();
  TitreClasses->hide();
}

void TFicheContraintesMatieres::AppliquerDisposition(const TInfosDisposition& disposition) {
  for (TBVSkinListe* l : {ListeMatieresB, ListeClasses}) {
    TZoKStringList* interne = l->ListeInterne();
    QFont police = interne->font();
    // Qt accepts only point sizes above zero, hence the floor of 1.
    police.setPointSize(std::max(1, disposition.TaillePolice));
    interne->setFont(police);
    interne->SetDefaultRowHeight(disposition.HauteurLigne);
  }
  Disposer();
}

void TFicheContraintesMatieres::resizeEvent(QResizeEvent* e) {
  TZoKPanel::resizeEvent(e);
  Disposer();
}

// Uses the same widths and gap as Disposer, and the two must be changed together. The class
// columns take 90 + 5 * 50 + 2 * 60 = 460 pixels, before what cmLargeurListe adds.
int TFicheContraintesMatieres::LargeurNecessaire() const {
  const int largeurB = cmLargeurListe(ListeMatieresB, cmLargeurMatieres(CodesMatieres));
  const int largeurClasses = cmLargeurListe(ListeClasses, cmLargeurClasse + 5 * cmLargeurMarque + 2 * cmLargeurHeures);
  return largeurB + cmEcart + largeurClasses + cmEcart;
}

void TFicheContraintesMatieres::Disposer() {
  // ListeClasses is the last of the placed controls to be created, so a resize that comes before
  // it exists is ignored.
  if (ListeClasses == nullptr || TitreClasses == nullptr) return;
  // The message at the top; under it, at the left, the subjects' title, subtitle and list; the
  // classes' title and list 5 pixels to their right.
  Message->setGeometry(0, 0, width(), cmHauteurMessage);
  // Heights are floored at 0 for a panel too small to hold the titles. At a height of 300, 280
  // remain: the subject list starts at 56 and is 244 high, the class list starts at 45 and is 255
  // high, so both end at the bottom edge.
  const int haut = cmHauteurMessage, reste = std::max(0, height() - haut);
  const int largeurB = cmLargeurListe(ListeMatieresB, cmLargeurMatieres(CodesMatieres));
  TitreMatieresB->setGeometry(0, haut, largeurB, cmHauteurTitre);
  SousTitre->setGeometry(0, haut + cmHauteurTitre, largeurB, cmHauteurSousTitre);
  ListeMatieresB->setGeometry(0, haut + cmHauteurTitre + cmHauteurSousTitre, largeurB,
                              std::max(0, reste - cmHauteurTitre - cmHauteurSousTitre));
  const int largeurClasses =
      cmLargeurListe(ListeClasses, cmLargeurClasse + 5 * cmLargeurMarque + 2 * cmLargeurHeures);
  TitreClasses->setGeometry(largeurB + cmEcart, haut, largeurClasses, cmHauteurTitre);
  ListeClasses->setGeometry(largeurB + cmEcart, haut + cmHauteurTitre + cmEcart, largeurClasses,
                            std::max(0, reste - cmHauteurTitre - cmEcart));
}

void TFicheContraintesMatieres::PeindreMatiere(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat,
                                               TRect& rect) {
  QPainter* p = liste->Canevas();
  const int n = ligne - liste->FixedRows();
  if (p == nullptr) return;
  // The column is known by name, since hiding the codes shifts the positions.
  const std::string nom = ListeMatieresB->GetNomColonneAffichee(colonne + 1);
  if (n < 0) {
    // The titles of the code and label columns, bold.
    if (ligne == 0 && (nom == "2" || nom == "3")) {
      // The painter is shared with the other cells, so the bold font and the pen are put back
      // after the title.
      p->save();
      QFont police = p->font();
      police.setBold(true);
      p->setFont(police);
      p->setPen(VersQColor(clWindowText));
      DessinerTexteCelluleSansFond(*p, rect, 3, 0, cmTexte(TraduireOuCle(nom == "2" ? "FicCntMaCode" : "FicCntMaLibelle")),
                                   DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      p->restore();
    }
    return;
  }
  // Rows beyond the data are left unpainted, which keeps the index below in range.
  if (n >= static_cast<int>(Etat.MatieresB.size())) return;
  const std::uint32_t m = Etat.MatieresB[static_cast<std::size_t>(n)];
  if (nom == "1") {
    // The subject's colour fills the cell less 3 pixels on each side.
    p->fillRect(VersQRect(rect).adjusted(3, 3, -3, -3), VersQColor(static_cast<TColor>(TMatiere::GetCouleur(Base, m))));
    return;
  }
  // The code and label cells of the even data rows on the skin's list background.
  if (n % 2 == 1 && !Consultation && (etat & gdSelected) == 0)
    p->setBrush(VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
  TRect r = rect;
  DessinerTexteListe(*p, r, cmTexte(nom == "2" ? TMatiere::GetCode(Base, m) : TMatiere::LibelleDe(Base, m)), false,
                     false, 0, false, false);
}

// Paints the fixed rows of the class list: the group headers in row 0, the column titles in row 1
// and, outside consultation, the pencils in row 2. Column c of the grid is entry c - 1 of
// cmColonnes, as column 0 is the class.
void TFicheContraintesMatieres::PeindreTitreClasse(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  const std::size_t c = static_cast<std::size_t>(colonne);
  if (ligne == 2 && !Consultation && colonne > 0) {
    if (!Crayon.isNull())
      p->drawImage(QPoint(rect.Left + (rect.Largeur() - Crayon.width()) / 2,
                          rect.Top + (rect.Hauteur() - Crayon.height()) / 2),
                   Crayon);
    return;
  }
  // A text over a zone of several cells: each cell draws its own part of it, and covers the
  // line between it and the next cell of the zone (at its right or below it) with its colour.
  const auto texteSurZone = [&](const std::string& texte, TRect zone) {
    p->save();
    TRect cellule = rect;
    if (zone.Right > rect.Right) cellule.Right += liste->ListLineWidth();
    if (zone.Bottom > rect.Bottom) cellule.Bottom += liste->ListLineWidth();
    // The text is centred in the whole zone but clipped to this cell, so the parts drawn by
    // neighbouring cells join into one text. Without the clip each cell would draw over the
    // others.
    p->setClipRect(VersQRect(cellule));
    // Filling with the painter's current brush colour keeps the background set for the cell and
    // hides the line inside the zone.
    p->fillRect(VersQRect(cellule), p->brush().color());
    p->setPen(VersQColor(clWindowText));
    DessinerTexteCelluleSansFond(*p, zone, 3, 0, cmTexte(texte), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    p->restore();
  };
  if (colonne == 0) {
    if (ligne == 0) return texteSurZone(TraduireOuCle("FicContrainteMatiereClasseClasse"), rect);
    // The class column's title spans the title and entry rows.
    TRect zone = liste->RectangleDeCellule(0, 1);
    // The last fixed row depends on the mode: the zone covers rows 1 and 2 when entry is possible,
    // and row 1 alone in consultation.
    zone.Bottom = liste->RectangleDeCellule(0, LignesFixesClasses - 1).Bottom;
    return texteSurZone(TraduireOuCle("FicContrainteMatiereClasseNomClasse"), zone);
  }
  // Column 0 has returned above, so c - 1 is valid from here on. A negative column became a huge
  // number in the conversion and stops here too.
  if (c > NombreColonnesContrainte) return;
  if (ligne == 1) return texteSurZone(TraduireOuCle(cmColonnes[c - 1].Titre), rect);
  // The group header spans the columns of its group.
  const std::string_view groupe = cmColonnes[c - 1].Groupe;
  // The span grows both ways while the neighbour has the same group text. For column 4 the left
  // neighbour differs and column 5 matches, so the zone runs from 4 to 5; column 5 gives the same
  // zone, which the shared drawing relies on.
  std::size_t premiere = c, derniere = c;
  while (premiere > 1 && groupe == cmColonnes[premiere - 2].Groupe) --premiere;
  while (derniere < NombreColonnesContrainte && groupe == cmColonnes[derniere].Groupe) ++derniere;
  TRect zone = liste->RectangleDeCellule(static_cast<int>(premiere), 0);
  zone.Right = liste->RectangleDeCellule(static_cast<int>(derniere), 0).Right;
  texteSurZone(TraduireOuCle(cmColonnes[c - 1].Groupe), zone);
}

// Paints one data cell straight from Etat.Lignes: the class name, an hour limit or a cross. A row
// outside the lines is left blank.
void TFicheContraintesMatieres::PeindreClasse(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  const int n = ligne - LignesFixesClasses;
  if (p == nullptr || n < 0 || n >= static_cast<int>(Etat.Lignes.size())) return;
  const TLigneContrainteClasse& l = Etat.Lignes[static_cast<std::size_t>(n)];
  if (colonne == 0) {
    TRect r = rect;
    DessinerTexteListe(*p, r, cmTexte(TAccesClasses::GetNom(Base, l.Classe)), false, false, 0, false, false);
    return;
  }
  // Column 0 was the class, so the constraint index is one less than the grid column.
  const std::size_t c = static_cast<std::size_t>(colonne - 1);
  if (c >= NombreColonnesContrainte) return;
  p->setPen(VersQColor(clWindowText));
  if (EstColonneHeures(c)) {
    const std::string texte = TexteCelluleHeures(Base, l.Contraintes[c]);
    TRect r = rect;
    r.Right -= 4;
    // A lone dash is centred; other hour texts are aligned right, 4 pixels from the edge, so that
    // the figures line up.
    DessinerTexteCelluleSansFond(*p, r, 3, 0, cmTexte(texte),
                                 (texte == "-" ? DT_CENTER : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  if (l.Contraintes[c] != 0 && !Croix.isNull())
    p->drawImage(QPoint(rect.Left + (rect.Largeur() - Croix.width()) / 2, rect.Top + (rect.Hauteur() - Croix.height()) / 2),
                 Croix);
}

TFicheSaisieRapideContrainte::TFicheSaisieRapideContrainte(TSaisieRapideContrainte saisie, QWidget* owner)
    : TBVSkinFormArrondie(owner), Saisie(std::move(saisie)) {}

// The entry is moved into the window, which then works on its own copy. OuvrirSaisieRapide reads
// that copy back after the window has closed.
TFicheSaisieRapideContrainte* TFicheSaisieRapideContrainte::Creer(TSaisieRapideContrainte saisie) {
  EnregistrerConstructeurFenetreArrondie("TFicheSaisieRapideContrainte", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheSaisieRapideContrainte*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheSaisieRapideContrainte>(std::move(saisie));
}

void TFicheSaisieRapideContrainte::FormCreate() {
  setObjectName("FicheSaisieRapideContrainte");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(cmTexte(TraduireOuCle("FicSaisieRapideContrainteSaisieRapide")));
  SetClientWidth(282);
  SetClientHeight(169);
  const QMargins m = contentsMargins();
  // The title: the kind's text, for a succession with its direction.
  std::string titre = TContrainteMatiereClasse::TexteIncompatibilite(Saisie.Genre);
  // Only the succession kind has a direction, written "A - B" or "B - A"; the other kinds get the
  // general title text in front of their own.
  if (Saisie.Genre == IncompatibiliteSuccession) titre += std::string(" : ") + (Saisie.Permute ? "B - A" : "A - B");
  else titre = TraduireOuCle("FicSaisieRapideContrainteTitre") + " " + titre;
  auto* libelle = new TBVLabel(this);
  libelle->setObjectName("LabelTitreIncompatibilite");
  libelle->SetCaption(cmTexte(titre));
  libelle->setGeometry(m.left() + 8, m.top() + 6, 266, 18);
  // Four choices in the order of Saisie.Choix: assign to all, assign to the selection, remove from
  // all, remove from the selection. Even indexes therefore stand for all classes and odd ones for
  // the selection.
  const char* cles[4] = {"FicSaisieRapideContrainteTout", "FicSaisieRapideContrainteSelection",
                         "FicSaisieRapideContrainteTout", "FicSaisieRapideContrainteSelection"};
  const char* groupes[2] = {"FicSaisieRapideContrainteAffecter", "FicSaisieRapideContrainteEnlever"};
  for (int g = 0; g < 2; ++g) {
    auto* l = new TBVLabel(this);
    l->SetCaption(cmTexte(TraduireOuCle(groupes[g])));
    // The second group is 50 pixels lower, the height of two radio buttons at 25 each, so each
    // label is level with the first button of its pair.
    l->setGeometry(m.left() + 8, m.top() + 30 + g * 50, 100, 18);
  }
  for (std::size_t i = 0; i < RB.size(); ++i) {
    auto* b = new TBVSkinRadioButton(this);
    b->setObjectName(QString("RB%1").arg(i + 1));
    b->SetCaption(cmTexte(TraduireOuCle(cles[i])));
    b->setGeometry(m.left() + 110, m.top() + 30 + static_cast<int>(i) * 25, 160, 18);
    // The choices on the selection can be used only when the entry says that a selection is
    // possible.
    b->setEnabled(i % 2 == 0 || Saisie.SelectionPossible());
    b->SetChecked(Saisie.Choix[i]);
    b->OnClick = [this](QWidget*) {
      // All four states are read back, not just the clicked one, because checking a button can
      // clear another.
      for (std::size_t j = 0; j < RB.size(); ++j) Saisie.Choix[j] = RB[j]->Checked();
    };
    RB[i] = b;
  }
  const auto bouton = [this, &m](const char* nom, const char* cle, int resultat, int x) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(cmTexte(TraduireOuCle(cle)));
    // The buttons end 6 pixels above the bottom: 169 - 31 + 25 = 163. Across, they run from 110 to
    // 190 and from 196 to 276, which leaves 6 pixels between them and at the right.
    b->setGeometry(x, m.top() + 169 - 31, 80, 25);
    b->OnClick = [this, resultat](QWidget*) {
      ModalResult = resultat;
      close();
    };
    return b;
  };
  BtnAnnuler = bouton("BtnAnnuler", "FicSaisieRapideContrainteBtnAnnuler", 2, m.left() + 282 - 86);
  BtnAnnuler->Cancel = true;
  BtnValider = bouton("BtnValider", "FicSaisieRapideContrainteBtnValiser", 1, m.left() + 282 - 172);
}

bool OuvrirSaisieRapide(TNetBase* base, TEtatContraintesMatieres& etat, std::size_t colonne) {
  // (the caller recomputes the violations of the classes it changed)
  std::unique_ptr<TFicheSaisieRapideContrainte> f(
      TFicheSaisieRapideContrainte::Creer(PreparerSaisieRapide(base, etat, colonne)));
  // Closing the window in another way than by its confirm button applies nothing. The window must
  // still exist below, since the choices are read from its Saisie.
  if (f->Executer() != 1) return false;
  (void)ValiderSaisieRapide(base, etat, f->Saisie);
  return true;
}

TCadreDureeClasses::TCadreDureeClasses(bool selectionPossible, QWidget* parent) : TBVSkinFrame(parent) {
  setObjectName("TFrameDureeEvoluee");
  LabelAffecter = new TBVLabel(this);
  LabelAffecter->setObjectName("LabelAffecter");
  LabelAffecter->SetCaption(cmTexte(TraduireOuCle("FicSelecAffecterSimultanement")));
  const auto radio = [this](const char* nom, const char* cle) {
    auto* b = new TBVSkinRadioButton(this);
    b->setObjectName(nom);
    b->SetCaption(cmTexte(TraduireOuCle(cle)));
    return b;
  };
  RadioSelection = radio("RadioButtonContraintesSelec", "FicAffContrainteClasseSelection");
  RadioToutes = radio("RadioButtonToutesContraintes", "FicAffContrainteClasseTout");
  // The selection is the default when there is one; otherwise its button is disabled and all
  // classes is checked, so the frame always starts with a usable choice.
  RadioSelection->setEnabled(selectionPossible);
  (selectionPossible ? RadioSelection : RadioToutes)->SetChecked(true);
  // The labels above each other; the frame as wide as the wider radio button and its margins.
  constexpr int marge = 6, indent = 10, hauteur = 18;
  const QFontMetrics mesure(RadioSelection->font());
  // The width starts from the heading and grows to the wider button: its indent, its text, the
  // circle and 12 pixels.
  int largeur = mesure.horizontalAdvance(LabelAffecter->Caption());
  for (TBVSkinRadioButton* b : {RadioSelection, RadioToutes})
    largeur = std::max(largeur, indent + mesure.horizontalAdvance(b->Caption()) + TBVCustomRadioButton::DiametreCercle + 12);
  LabelAffecter->setGeometry(marge, 2, largeur, hauteur);
  RadioSelection->setGeometry(marge + indent, 2 + hauteur, largeur - indent, hauteur);
  RadioToutes->setGeometry(marge + indent, 2 + 2 * hauteur, largeur - indent, hauteur);
  // Three rows of 18 pixels start at 2, 20 and 38 and end at 56, which leaves 2 more pixels in the
  // height of 58.
  resize(largeur + 2 * marge, 4 + 3 * hauteur);
}

// Asks for one hour limit for many classes. On entry surSelection tells whether a selection
// exists, on return whether the user wants it used. The result is the picker's value, negative
// when nothing is to be assigned.
int ChoisirMaximumHoraireClasses(TNetBase* base, std::size_t colonne, bool& surSelection, const TRect& ancre) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  const int pas = zok != nullptr ? zok->Infos().PasParJour : 20;
  const QString titre = cmTexte(TraduireOuCle("FicAffContrainteClasseMaximumHoraire") + " : " +
                                TraduireOuCle(colonne == PremiereColonneHeures ? "FicAffContrainteClasseDemiJ"
                                                                               : "FicAffContrainteClasseJ"));
  // The frame goes to the picker, which only schedules its own freeing (and the frame's) when
  // it closes: the frame's choice is read at once.
  auto* cadre = new TCadreDureeClasses(surSelection);
  // The guarded pointer becomes null if the picker has already destroyed the frame; surSelection
  // then keeps the value it came in with.
  QPointer<TCadreDureeClasses> garde(cadre);
  // Several classes have no single current value, so -1 is passed where the entry for one class
  // passes its limit.
  const int valeur = TSaisie().Choisir(titre, 1, pas - 1, -1, -1, ancre, cmTexte(TraduireOuCle("WinConstAucun")), cadre, true);
  if (garde) {
    surSelection = garde->RadioSelection->Checked();
    // The frame is deleted here after its choice is read. Qt takes a deleted widget out of its
    // parent and drops its pending events, so the picker's later freeing does not touch it again.
    delete garde.data();
  }
  return valeur;
}

}  // namespace brevanor
