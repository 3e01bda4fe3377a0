/*
 * Pops up a list of classes and class parts with their student numbers, the two totals and a close
 * button. FormCreate builds the controls once and ends with Remplir, which reads Etat, fills the
 * captions and sizes the window; Disposer then places the controls, using the list height Remplir
 * stored. Remplir has to run again for a changed Etat to show fully. Mouse, expand, close and
 * focus events are passed to Etat, which holds the decisions, while the window only paints and
 * hides itself.
 */
#include "ui/displays/FicheVoirClasses.h"

#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/FormatsTexte.h"

namespace brevanor {

namespace {

QString fvcCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

constexpr int fvcEcart = 6, fvcBouton = 23, fvcLegende = 30, fvcTotal = 16, fvcLargeurMin = 160;

}  // namespace

TFicheVoirClasses::TFicheVoirClasses(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheVoirClasses* TFicheVoirClasses::Creer(QWidget* owner) {
  // FormCreate is reached through this registration, so it has to be made before
  // CreerFenetreArrondie builds the window.
  EnregistrerConstructeurFenetreArrondie("TFicheVoirClasses", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheVoirClasses*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheVoirClasses>(owner);
}

void TFicheVoirClasses::FormCreate() {
  setObjectName("FicheVoirClasses");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(false);
  SetAvecTitre(false);

  ListeSelection = new TBVSkinListe(this);
  ListeSelection->setObjectName("ListeSelection");
  ListeSelection->SetScrollBars(ssVertical);
  ListeSelection->SetAvecBoutonDeploiement(true);
  ListeSelection->SetEstDeployee(true);
  ListeSelection->SetZoKOptions(SansSelection);  // a row is picked by a double click, never selected
  // The paint callback ignores the column it is given, so each column gets a closure that carries
  // its own index. The same closure fills both paint slots, as PeindreCellule handles heading and
  // class rows alike.
  const auto peindre = [this](int colonne) {
    return [this, colonne](TZoKCustomList* liste, int, int ligne, TListZoKDrawState, TRect& r) {
      PeindreCellule(liste, colonne, ligne, r);
    };
  };
  ListeSelection->AjouterColonne("Nom", LargeurNomsVoirClasses(Etat.LargeurColonneGrille), {}, {}, peindre(0), {},
                                 peindre(0));
  ListeSelection->AjouterColonne("Effectif", LargeurEffectifsVoirClasses(Etat.LargeurColonneGrille), {}, {},
                                 peindre(1), {}, peindre(1));
  ListeSelection->ListeInterne()->SetDefaultRowHeight(VoirClassesHauteurLigne);
  ListeSelection->SetFixedRows(1);
  // The double-click handler receives no position: the press that comes before it records the row
  // in Etat, and DoubleClic works from that.
  ListeSelection->OnMouseDown = [this](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    ListeSelectionMouseDown(x, y);
  };
  ListeSelection->OnDblClick = [this](QWidget*) { ListeSelectionDblClick(); };
  ListeSelection->OnBoutonDeploiementClick = [this](QWidget*) { ListeSelectionBoutonDeploiementClick(); };

  const auto libelle = [this](const char* nom) {
    auto* l = new TBVLabel(this);
    l->setObjectName(nom);
    return l;
  };
  Nbre = libelle("Nbre");
  Effectif = libelle("Effectif");
  LabelInterrogation = libelle("LabelInterrogation");
  LabelInterrogation->setWordWrap(true);
  LabelInterrogation->SetCaption(fvcCle("FicAffClasseLibreEffectifMaximum"));

  BoutonFermer = new TBVbsSkinButton(this);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonFermer->SetCaption(fvcCle("WinLibreBoutonFermer"));
  BoutonFermer->OnClick = [this](QWidget*) { BoutonFermerClick(); };

  // Comes last because it touches the list, the labels and the layout, which must all exist.
  Remplir();
}

void TFicheVoirClasses::Remplir() {
  const TTotauxVoirClasses& t = Etat.Totaux;
  Nbre->SetCaption(fvcCle("FicAffClasseLibreTotalClasse") + " " + QString::number(t.NombreClasses));
  Effectif->SetCaption(fvcCle("FicAffClasseLibreTotalEffectif") + " " + QString::fromStdString(t.Effectif));
  // Set before the layout, since Disposer asks whether this label is shown to decide if it takes
  // up space.
  LabelInterrogation->setVisible(t.Incertaine);
  ListeSelection->SetLargeurColonneGrille(0, LargeurNomsVoirClasses(Etat.LargeurColonneGrille));
  ListeSelection->SetLargeurColonneGrille(1, LargeurEffectifsVoirClasses(Etat.LargeurColonneGrille));
  // The heading counts as a row: 12 classes give 13 rows.
  ListeSelection->SetRowCount(ListeSelection->FixedRows() + static_cast<int>(Etat.Lignes.size()));
  // The list as tall as its rows (within the main window), as wide as its columns.
  const QWidget* principale = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  // The height limit comes from the parent's top-level window, else from the screen's available
  // area, else from a fixed 768.
  const int hauteurPrincipale = principale != nullptr ? principale->height()
                                : screen() != nullptr ? screen()->availableGeometry().height()
                                                      : 768;
  const int hauteurListe =
      HauteurListeVoirClasses(Etat.Lignes.size(), TBVSkinListe::EpaisseurBordureListe(), hauteurPrincipale);
  const int largeurListe = LargeurNomsVoirClasses(Etat.LargeurColonneGrille) +
                           LargeurEffectifsVoirClasses(Etat.LargeurColonneGrille) +
                           TBVSkinListe::LargeurAscenseurListe() + 4 * TBVSkinListe::EpaisseurBordureListe();
  // Stored before the client size is set: that can raise a resize event, whose Disposer call reads
  // this height.
  HauteurListe = hauteurListe;
  const int legende = t.Incertaine ? fvcEcart + fvcLegende : 0;
  SetClientWidth(std::max(fvcLargeurMin, largeurListe + 2 * fvcEcart));
  // Without the legend the height is the list plus 6 + 2 * (6 + 16) + 12 + 23 = 85 pixels; the
  // legend adds 6 + 30 = 36. Any change to the stacking in Disposer must be matched here.
  SetClientHeight(fvcEcart + hauteurListe + legende + 2 * (fvcEcart + fvcTotal) + 2 * fvcEcart + fvcBouton);
  // Called explicitly because no resize event comes when the size is unchanged, although the
  // legend or the list height may have changed.
  Disposer();
  ListeSelection->Invalidate();
}

void TFicheVoirClasses::Disposer() {
  // A resize can arrive before FormCreate has built the controls.
  if (ListeSelection == nullptr) return;
  const QRect zone = contentsRect();
  const int x = zone.left() + fvcEcart, largeur = std::max(1, zone.width() - 2 * fvcEcart);
  int y = zone.top() + fvcEcart;
  ListeSelection->setGeometry(x, y, largeur, HauteurListe);
  y += HauteurListe + fvcEcart;
  // isVisibleTo tells whether the label would show with its window, so the answer is right even
  // while the window is still hidden, as during FormCreate.
  if (LabelInterrogation->isVisibleTo(this)) {
    LabelInterrogation->setGeometry(x, y, largeur, fvcLegende);
    y += fvcLegende + fvcEcart;
  }
  Nbre->setGeometry(x, y, largeur, fvcTotal);
  y += fvcTotal + fvcEcart;
  Effectif->setGeometry(x, y, largeur, fvcTotal);
  // The button is centred and hung from the bottom edge, not stacked under the totals. The + 1 is
  // there because QRect::bottom() is the last pixel row inside the rectangle.
  BoutonFermer->setGeometry(x + (largeur - 75) / 2, zone.bottom() + 1 - fvcEcart - fvcBouton, 75, fvcBouton);
}

void TFicheVoirClasses::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TFicheVoirClasses::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& r) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  QString texte;
  int format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  if (colonne > 0) format |= DT_CENTER;
  int marge = 3;
  // The canvas belongs to the list, so its font is kept here and put back after the text is drawn.
  const QFont police = p->font();
  // Rows under FixedRows are headings; the others map to Etat.Lignes by subtracting FixedRows. A
  // row past the end of Etat.Lignes matches neither branch and draws an empty text.
  if (ligne < liste->FixedRows()) {
    TZoKCustomList::RemplirCelluleFixe(liste, {colonne, ligne}, r);
    texte = fvcCle(colonne == 0 ? "FicAffClasseLibreNom" : "FicAffClasseLibreEff");
  } else if (const int i = ligne - liste->FixedRows(); i < static_cast<int>(Etat.Lignes.size())) {
    const TLigneVoirClasses& l = Etat.Lignes[static_cast<std::size_t>(i)];
    QFont f = police;
    if (colonne == 0) {
      texte = QString::fromStdString(l.Classe);
      // Genre 1 is written in bold; genre 3, a class part, in italics after a coloured square.
      f.setBold(l.Genre == 1);
      f.setItalic(l.Genre == 3);
      if (l.Genre == 3) {
        // The part's square, 10 pixels in, in its partition's colour.
        const QRect carre = CarrePartie(VersQRect(r));
        p->fillRect(carre, VersQColor(l.PartitionParDefaut ? VoirClassesCarreDefaut : VoirClassesCarreAutre));
        // The text starts 4 pixels after the square: it covers offsets 10 to 14 in the cell, so
        // the margin becomes 14 + 1 + 4 = 19 instead of 3.
        marge = carre.right() + 1 - r.Left + 4;
      }
    } else {
      texte = QString::fromStdString(l.Effectif);
      p->setPen(Qt::red);
    }
    p->setFont(f);
  }
  DessinerTexteCelluleSansFond(*p, r, marge, 0, texte, static_cast<int>(format));
  p->setFont(police);
}

QRect TFicheVoirClasses::CarrePartie(const QRect& cellule) {
  // Centred vertically with integer division: in a cell 20 high the square starts (20 - 7) / 2 = 6
  // pixels down.
  return {cellule.left() + 10, cellule.top() + (cellule.height() - 7) / 2, 5, 7};
}

void TFicheVoirClasses::ListeSelectionMouseDown(int x, int y) {
  const TListCoord cellule = ListeSelection->CelluleAuPoint(x, y, ListeSelection->CalculerInfosDessin());
  // The row still counts the heading, so FixedRows goes with it to let Etat tell a heading from a
  // class.
  Etat.AppuiSouris(cellule.Y, ListeSelection->FixedRows());
}

void TFicheVoirClasses::ListeSelectionDblClick() { Etat.DoubleClic(); }

void TFicheVoirClasses::ListeSelectionBoutonDeploiementClick() { Etat.Deploiement(); }

void TFicheVoirClasses::BoutonFermerClick() {
  // Hidden before Etat is told, so a deactivation that follows from hiding reaches PerteFocus with
  // isVisible() already false.
  hide();
  Etat.Fermeture();
}

void TFicheVoirClasses::FormDeactivate() {
  // Etat decides from the modal result and the visibility whether losing the focus closes the
  // window.
  if (Etat.PerteFocus(ModalResult, isVisible())) hide();
}

void TFicheVoirClasses::Activer(bool actif) {
  TBVSkinFormArrondie::Activer(actif);
  // Only the loss of activation matters here; gaining it is left to the base class.
  if (!actif) FormDeactivate();
}

}  // namespace brevanor
