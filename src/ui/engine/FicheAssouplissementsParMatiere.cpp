/*
 * Builds and runs a modal window where the user picks classes on the left and ticks subjects on
 * the right. The model holds both lists, the sort and the tick states; the controls store just row
 * counts, and cells are painted straight from the model. Each user action follows one path: a list
 * event turns a row into a class or subject identifier, the model is told, then Afficher resizes
 * and repaints. Row 0 of both lists is the title row, so a list row is the model index plus one.
 */
#include "ui/engine/FicheAssouplissementsParMatiere.h"

#include <QPainter>
#include <QResizeEvent>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

namespace {
// The designed layout, in client coordinates.
constexpr int parMatiereMarge = 8, parMatiereLargeurClasses = 180, parMatiereLargeurMatieres = 360;
// The title row counts in these 300 pixels: at 18 pixels a row, 16 full rows fit, one of them the
// title.
constexpr int parMatiereHautListes = 30, parMatiereHauteurListes = 300, parMatiereHauteurRangee = 18;
// 3 * 8 + 180 + 360 = 564: a margin on the left, one between the lists and one on the right.
constexpr int parMatiereLargeur = 3 * parMatiereMarge + parMatiereLargeurClasses + parMatiereLargeurMatieres;
// 30 + 300 + 8 = 338, the top of the button row.
constexpr int parMatiereHautBas = parMatiereHautListes + parMatiereHauteurListes + parMatiereMarge;
constexpr int parMatiereLargeurCode = 60;

QString parMatiereTexte(const std::string& texte) { return QString::fromStdString(texte); }

std::string parMatiereCle(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Settings common to both lists: no editing, one fixed title row, no fixed column. The list's
// columns are removed at the end, so the columns the caller adds next are the only ones and their
// names can be relied on by the click and paint code.
TBVSkinListe* parMatiereListe(QWidget* parent, const char* nom, QRect zone) {
  auto* l = CreerControleNomme<TBVSkinListe>(parent, nom, zone);
  l->SetScrollBars(ssVertical);
  TZoKStringList* interne = l->ListeInterne();
  interne->Editable = false;
  interne->SetDefaultRowHeight(parMatiereHauteurRangee);
  l->SetFixedRows(1);
  l->SetFixedCols(0);
  l->SupprimerColonnes();
  return l;
}

// A column title in the fixed row.
void parMatierePeindreTitre(TZoKCustomList* liste, TRect& rect, const std::string& titre) {
  if (QPainter* p = liste->Canevas())
    DessinerTexteCelluleSansFond(*p, rect, 4, 0, parMatiereTexte(titre), DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
}  // namespace

// No control is created here; that is left to Dessiner, and the methods that use Corps test it for
// null.
TFicheAssouplissementParMatiere::TFicheAssouplissementParMatiere(IDonneesAssouplissementMatieres& donnees,
                                                                 std::uint8_t familles, QWidget* owner)
    : TBVSkinFormArrondie(owner), ModeleFenetre(donnees, familles) {}

// Dessiner is handed over as a template argument, while donnees and familles go on to the
// constructor.
TFicheAssouplissementParMatiere* TFicheAssouplissementParMatiere::Creer(IDonneesAssouplissementMatieres& donnees,
                                                                        std::uint8_t familles, TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFicheAssouplissementParMatiere, &TFicheAssouplissementParMatiere::Dessiner>(
      "TFicheAssouplissementParMatiere", skin, donnees, familles);
}

// Order matters here: the lists must exist before the closing Afficher, which sets their row
// counts without testing them one by one.
void TFicheAssouplissementParMatiere::Dessiner() {
  setObjectName("FicheAssouplissementParMatiere");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TModeleAssouplissementParMatiere& m = ModeleFenetre;
  SetCaption(parMatiereTexte(m.Titre));
  SetClientWidth(parMatiereLargeur);
  // 338 + 25 + 8 = 371: the button row's top, the button's height and the bottom margin.
  SetClientHeight(parMatiereHautBas + 25 + parMatiereMarge);
  CocheVerte = ImageParNom("COCHEVERTE");
  CocheGrise = ImageParNom("CocheGrise");

  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  const int gaucheMatieres = 2 * parMatiereMarge + parMatiereLargeurClasses;
  PanelLabelClasses = CreerLibelleFiche(Corps, "PanelLabelClasses",
                                        {parMatiereMarge, parMatiereMarge, parMatiereLargeurClasses, 18});
  PanelLabelClasses->SetCaption(parMatiereTexte(parMatiereCle("FicAssouplissementParMatiereClasses")));
  PanelLabelMatieres = CreerLibelleFiche(Corps, "PanelLabelMatieres",
                                         {gaucheMatieres, parMatiereMarge, parMatiereLargeurMatieres, 18});
  PanelLabelMatieres->SetCaption(parMatiereTexte(m.TitreListe));
  for (TBVLabel* l : {PanelLabelClasses, PanelLabelMatieres}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }

  ListeClasses = parMatiereListe(Corps, "ListeClasses",
                                 {parMatiereMarge, parMatiereHautListes, parMatiereLargeurClasses, parMatiereHauteurListes});
  ListeClasses->SetZoKOptions(AvecMultiSelec);
  const std::string titreNom = parMatiereCle("FicAssouplissementParMatiereNom");
  // The title is captured by value because the lambda runs at each painting, long after this
  // method's locals are gone.
  ListeClasses->AjouterColonne(
      "nom", parMatiereLargeurClasses - TBVSkinListe::LargeurAscenseurListe() - TBVSkinListe::EpaisseurBordureListe(),
      titreNom, {},
      [this](TZoKCustomList* l, int, int ligne, TListZoKDrawState etat, TRect& r) { PeindreClasse(l, ligne, etat, r); }, {},
      [titreNom](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) { parMatierePeindreTitre(l, r, titreNom); });
  ListeClasses->SurSelection = [this](QWidget*) {
    // Afficher raises this flag while it changes the row counts. Without the test, a selection
    // event fired by that change would call SelectionnerClasses, which calls Afficher again.
    if (Synchronisation) return;
    std::vector<int> lignes;
    // Selected rows are numbered from 1 and counted with the title row, so list row 3 becomes
    // model index 2.
    for (int i = 1; i <= ListeClasses->NombreLignesSelectionnees(); ++i)
      lignes.push_back(static_cast<int>(ListeClasses->LigneSelectionnee(i)) - 1);
    SelectionnerClasses(lignes);
  };

  ListeMatieres = parMatiereListe(Corps, "ListeMatieres",
                                  {gaucheMatieres, parMatiereHautListes, parMatiereLargeurMatieres, parMatiereHauteurListes});
  ListeMatieres->SetZoKOptions(SansSelection);
  // The selection label of the bottom bar counts the softened subjects.
  ListeMatieres->SetScrollBars(ssBoth);
  // Rows of this list can't be selected, so an automatic count would be meaningless; Afficher
  // writes the model's NombreCochees instead.
  ListeMatieres->LibelleSelection.Automatique = false;
  ListeMatieres->LibelleSelection.SetVisible(true);
  const std::string titreCode = parMatiereCle("FicAssouplissementParMatiereCode");
  const std::string titreLibelle = parMatiereCle("FicAssouplissementParMatiereLibelle");
  const auto peindre = [this](TZoKCustomList* l, int colonne, int ligne, TListZoKDrawState etat, TRect& r) {
    PeindreMatiere(l, colonne, ligne, etat, r);
  };
  // As wide as a row is high, which gives the tick a square cell of 18 pixels.
  const int largeurCoche = parMatiereHauteurRangee;
  ListeMatieres->AjouterColonne("coche", largeurCoche, {}, {}, peindre);
  ListeMatieres->AjouterColonne(
      "code", parMatiereLargeurCode, titreCode, {}, peindre, {},
      [titreCode](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) { parMatierePeindreTitre(l, r, titreCode); });
  ListeMatieres->AjouterColonne(
      "libelle",
      parMatiereLargeurMatieres - largeurCoche - parMatiereLargeurCode - TBVSkinListe::LargeurAscenseurListe() - 4,
      titreLibelle, {}, peindre, {},
      [titreLibelle](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) { parMatierePeindreTitre(l, r, titreLibelle); });
  ListeMatieres->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    TZoKStringList* l = ListeMatieres->ListeInterne();
    const TListCoord cellule = l->PositionCellule(x, y);
    const std::string colonne = l->NomColonneEnX(x);
    // A click on the title row sorts by the column under the mouse. Below it, only the tick column
    // reacts: a click there on list row 3 toggles model index 2, while clicks on a code or a label
    // do nothing.
    if (cellule.Y == 0)
      TrierColonne(colonne);
    else if (cellule.Y > 0 && colonne == "coche")
      BasculerLigne(cellule.Y - 1);
  };

  LabelCochez = CreerLibelleFiche(Corps, "LabelCochez", {parMatiereMarge, parMatiereHautBas + 4, 400, 18});
  LabelCochez->SetCaption(parMatiereTexte(parMatiereCle("FicAssouplissementParMatiereCochez")));
  ButtonValider = CreerControleNomme<TBVbsSkinButton>(
      Corps, "ButtonValider", {parMatiereLargeur - parMatiereMarge - 110, parMatiereHautBas, 110, 25});
  ButtonValider->SetCaption(parMatiereTexte(parMatiereCle("FicAssouplissementParMatiereValider")));
  ButtonValider->OnClick = [this](QWidget*) {
    ModalResult = 1;
    hide();
  };

  // Montrer comes before Afficher so that the first row counts are taken from the model once it
  // has been shown.
  m.Montrer();
  Afficher();
}

// To be called after every change to the model: a row count left too high shows blank rows, since
// the painters skip indexes past the end, and one left too low hides entries.
void TFicheAssouplissementParMatiere::Afficher() {
  if (Corps == nullptr) return;
  const TModeleAssouplissementParMatiere& m = ModeleFenetre;
  Synchronisation = true;
  ListeClasses->SetRowCount(1 + static_cast<int>(m.ListeClasses.size()));
  ListeMatieres->SetRowCount(1 + static_cast<int>(m.ListeMatieres.size()));
  ListeMatieres->LibelleSelection.SetCaption(QString::number(m.NombreCochees));
  Synchronisation = false;
  // The repaint is asked for even when the counts are unchanged, because a toggle or a sort alters
  // what the cells show and not how many there are.
  ListeClasses->Invalidate();
  ListeMatieres->Invalidate();
}

// Takes model indexes, not list rows. Those out of range are dropped, among them the -1 that the
// title row would give; an empty selection is passed on as an empty set of classes.
void TFicheAssouplissementParMatiere::SelectionnerClasses(const std::vector<int>& lignes) {
  std::vector<std::uint32_t> classes;
  for (int ligne : lignes)
    if (ligne >= 0 && ligne < static_cast<int>(ModeleFenetre.ListeClasses.size()))
      classes.push_back(ModeleFenetre.ListeClasses[static_cast<std::size_t>(ligne)].Classe);
  ModeleFenetre.SelectionnerClasses(classes);
  Afficher();
}

void TFicheAssouplissementParMatiere::BasculerLigne(int ligne) {
  if (ligne < 0 || ligne >= static_cast<int>(ModeleFenetre.ListeMatieres.size())) return;
  // The model is given the subject's identifier rather than its row, so the toggle doesn't depend
  // on the current sort.
  ModeleFenetre.BasculerMatiere(ModeleFenetre.ListeMatieres[static_cast<std::size_t>(ligne)].Matiere);
  Afficher();
}

// Matches the names given to AjouterColonne in Dessiner, so a renamed column must be changed here
// too. An unknown name leaves the order alone and just refreshes.
void TFicheAssouplissementParMatiere::TrierColonne(const std::string& colonne) {
  if (colonne == "libelle") ModeleFenetre.Trier(1);
  else if (colonne == "code") ModeleFenetre.Trier(2);
  else if (colonne == "coche") ModeleFenetre.Trier(3);
  Afficher();
}

void TFicheAssouplissementParMatiere::PeindreClasse(TZoKCustomList* liste, int ligne, TListZoKDrawState etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  // With one fixed row, list row 1 gives n = 0; the title row gives -1 and is left to its own
  // painter.
  const int n = ligne - liste->FixedRows();
  if (p == nullptr || n < 0 || n >= static_cast<int>(ModeleFenetre.ListeClasses.size())) return;
  // The text is drawn without a background, so the pen has to contrast with the selection colour
  // already under it.
  p->setPen(VersQColor((etat & gdSelected) != 0 ? clHighlightText : clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, 4, 0, parMatiereTexte(ModeleFenetre.ListeClasses[static_cast<std::size_t>(n)].Nom),
                               DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TFicheAssouplissementParMatiere::PeindreMatiere(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState,
                                                     TRect& rect) {
  QPainter* p = liste->Canevas();
  const int n = ligne - liste->FixedRows();
  if (p == nullptr || n < 0 || n >= static_cast<int>(ModeleFenetre.ListeMatieres.size())) return;
  const TMatiereChoix& m = ModeleFenetre.ListeMatieres[static_cast<std::size_t>(n)];
  // The cast holds because this painter is attached only to the columns of ListeMatieres. The
  // column arrives counted from 0 and the name lookup counts from 1, hence the + 1.
  const std::string nom = static_cast<TZoKStringList*>(liste)->GetNomColonneAffichee(colonne + 1);
  if (nom == "coche") {
    // Green: softened for every selected class; grey: for some of them.
    const QImage* image = m.Etat == 2 ? &CocheVerte : m.Etat == 3 ? &CocheGrise : nullptr;
    // Centred in the cell: an image 12 pixels wide in an 18 pixel cell starts 3 pixels in. For any
    // other state the cell stays empty.
    if (image != nullptr)
      p->drawImage(QPoint(rect.Left + (rect.Largeur() - image->width()) / 2, rect.Top + (rect.Hauteur() - image->height()) / 2),
                   *image);
    return;
  }
  p->setPen(VersQColor(clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, 4, 0, parMatiereTexte(nom == "code" ? m.Code : m.Libelle),
                               DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TFicheAssouplissementParMatiere::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  // Dessiner sets the client size before it creates Corps, so a resize can arrive while there is
  // nothing to lay out yet.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

void ExecuterFicheAssouplissementParMatiere(IDonneesAssouplissementMatieres& donnees, std::uint8_t familles,
                                            TBVbsSkinData* skin) {
  // The window lives for this call alone, so donnees needs to last no longer than that. The modal
  // answer is discarded: the caller can't tell the button from another way of closing.
  const std::unique_ptr<TFicheAssouplissementParMatiere> fenetre(
      TFicheAssouplissementParMatiere::Creer(donnees, familles, skin));
  (void)fenetre->Executer();
}

}  // namespace brevanor
