/*
 * Provides a frame with two tick lists, teachers and classes, for the status of an absence reason,
 * the dialog around it, and helpers that fill and draw lists of reasons. The frame keeps no rows
 * of its own: painting and clicks reach the model's rows through Lignes, and a click that changes
 * the model repaints both lists. ChargerRessource creates the lists, so it must precede
 * Initialiser, which attaches the model and sizes everything. The reason helpers are separate:
 * Remplir stores each reason's number in its item, and selection and drawing work from that
 * number.
 */
#include "ui/parameters/FicheStatutMotifAbsence.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <memory>

#include "core/objects/Traduction.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/coursedialogs/EditConfigFicheCours.h"
#include "ui/kit/Images.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource smfTitre{"FicheZOK_StatutMotifAbsence_RS_Titre", "Statut du motif"};
constexpr TChaineDeRessource smfProfesseurs{"FicheZOK_StatutMotifAbsence_RS_Professeurs", "Professeurs"};
constexpr TChaineDeRessource smfClasses{"FicheZOK_StatutMotifAbsence_RS_Classes", "Classes"};
constexpr int smfFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

QString smfTexte(const std::string& t) { return QString::fromStdString(t); }

// The items of a reasons' list: the delegate draws them from the reasons it was given.
class TDelegueMotifsAbsence : public QStyledItemDelegate {
 public:
  // The reasons and the mask are fixed for the delegate's life, which is why Remplir installs a
  // new one at each filling. The reasons must outlive it, as they are read at every paint.
  TDelegueMotifsAbsence(QObject* parent, const IMotifsAbsence* motifs, std::uint32_t masque)
      : QStyledItemDelegate(parent), Motifs(motifs), Masque(masque) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(p, option, index);  // the selection's background
    if (Motifs != nullptr)
      TUtilitaireAffichageMotifAbsence::DessinerElement(*p, option.rect, *Motifs, index.data(Qt::UserRole).toUInt(),
                                                        Masque);
  }
  // The base paint calls this method, so clearing the text here keeps it from drawing the label
  // under the one from DessinerElement.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.clear();  // the label is drawn at its place
  }

 private:
  const IMotifsAbsence* Motifs;  // not owned
  std::uint32_t Masque;
};

}  // namespace

TCadreSaisieStatutMotifAbsence::TCadreSaisieStatutMotifAbsence(QWidget* parent) : TBVSkinFrame(parent) {}

// Both lists are built alike, without scroll bars, selection or editing, since Initialiser sizes
// them to show every row and a click only toggles through the model. The handler captures l by
// value because the variable is gone when the mouse is released.
bool TCadreSaisieStatutMotifAbsence::ChargerRessource() {
  CocheVerte = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
  const auto liste = [this](const char* nom) {
    auto* l = new TBVSkinListe(this);
    l->setObjectName(nom);
    l->SetScrollBars(ssNone);
    l->SetZoKOptions(SansSelection);
    l->ListeInterne()->SetDefaultRowHeight(HauteurRangee);
    l->ListeInterne()->Editable = false;
    l->OnMouseUp = [this, l](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
      if (bouton == Qt::LeftButton) ProtegerGestionnaire([&] { ListeMouseUp(l, x, y); });
    };
    return l;
  };
  ListeProfs = liste("ListeProfs");
  ListeClasses = liste("ListeClasses");
  return true;
}

// Gives the model's own rows and not a copy, so the next paint shows a click's effect. The result
// is null before Initialiser or for a list that is neither of the two, and callers must test it.
std::vector<TCadreSaisieStatutMotifAbsence::TLigneAffichage>* TCadreSaisieStatutMotifAbsence::Lignes(
    const TZoKCustomList* liste) const {
  if (Modele == nullptr) return nullptr;
  if (liste == ListeProfs->ListeInterne()) return &Modele->ListeProfs;
  if (liste == ListeClasses->ListeInterne()) return &Modele->ListeClasses;
  return nullptr;
}

// Keeps the address of the model, which must therefore outlive the use of the frame. The columns
// are removed before being added, so a second call does not pile them up.
void TCadreSaisieStatutMotifAbsence::Initialiser(TSaisieStatutMotifAbsence& modele, bool avecClasses) {
  Modele = &modele;
  const auto remplir = [this](TBVSkinListe* l, const char* col1, const char* col2, std::size_t lignes) {
    l->SupprimerColonnes();
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    const auto cellule = [this](TZoKCustomList* li, int c, int r, TListZoKDrawState, TRect& rect) {
      PeindreCellule(li, c, r, rect);
    };
    const auto titre = [this](TZoKCustomList* li, int c, int, TListZoKDrawState, TRect& rect) {
      PeindreTitre(li, c, rect);
    };
    l->AjouterColonne(col1, LargeurCoche, {}, {}, cellule, {}, titre);
    l->AjouterColonne(col2, LargeurTexte, {}, {}, cellule, {}, titre);
    // The fixed heading takes row 0, so model row n is shown in list row n + 1: three teachers
    // give four rows.
    l->SetRowCount(1 + static_cast<int>(lignes));
    l->resize(l->LargeurNecessaire(), l->HauteurNecessaire());
  };
  remplir(ListeProfs, "Col1Prof", "Col2Prof", modele.ListeProfs.size());
  remplir(ListeClasses, "Col1Classe", "Col2Classe", modele.ListeClasses.size());
  ListeProfs->move(Marge, Marge);
  // right() is the last pixel inside a rectangle, hence the + 1. With a margin of 10 and lists 100
  // and 120 wide, the first ends at 110, the second runs from 120 to 240, and the frame is 250
  // wide.
  ListeClasses->move(ListeProfs->geometry().right() + 1 + Marge, Marge);
  ListeClasses->setVisible(avecClasses);
  int largeur = ListeProfs->geometry().right() + 1, hauteur = ListeProfs->height();
  // The classes list is filled even when hidden, but it counts in the size only when shown. The
  // height follows the taller list.
  if (avecClasses) {
    largeur += ListeClasses->width() + Marge;
    hauteur = std::max(hauteur, ListeClasses->height());
  }
  largeur += Marge;
  hauteur += 2 * Marge;
  resize(largeur, hauteur);
  // The dialog takes the frame's size as its client area. Outside a dialog only the frame itself
  // is resized.
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) {
    d->SetCaption(smfTexte(TexteRessource(smfTitre)));
    d->SetClientWidth(largeur);
    d->SetClientHeight(hauteur);
  }
  ListeProfs->Invalidate();
  ListeClasses->Invalidate();
}

// The first column is headed by the tick image and the second by the list's name in bold. If the
// image could not be loaded, the first heading stays empty.
void TCadreSaisieStatutMotifAbsence::PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  if (colonne == 0) {
    if (!CocheVerte.isNull())
      p->drawImage(QPoint(rect.Left + (rect.Largeur() - CocheVerte.width()) / 2,
                          rect.Top + (rect.Hauteur() - CocheVerte.height()) / 2),
                   CocheVerte);
    return;
  }
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  const bool profs = liste == ListeProfs->ListeInterne();
  DessinerTexteCelluleSansFond(*p, rect, 4, 0, smfTexte(TexteRessource(profs ? smfProfesseurs : smfClasses)),
                               smfFormat);
}

void TCadreSaisieStatutMotifAbsence::PeindreCellule(TZoKCustomList* liste, int colonne, int rangee, TRect& rect) {
  QPainter* p = liste->Canevas();
  std::vector<TLigneAffichage>* lignes = Lignes(liste);
  const int n = rangee - 1;
  // Row 0 gives n = -1 and is refused, as is a row past the end of the model's rows.
  if (p == nullptr || lignes == nullptr || n < 0 || n >= static_cast<int>(lignes->size())) return;
  const TLigneAffichage& ligne = (*lignes)[static_cast<std::size_t>(n)];
  // An inactive row gets the list's skin background, but its tick and text are still drawn.
  // ListeMouseUp refuses clicks on it.
  if (!ligne.Actif) p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
  if (colonne == 0) {
    if (ligne.Coche && !CocheVerte.isNull())
      p->drawImage(QPoint(rect.Left + (rect.Largeur() - CocheVerte.width()) / 2,
                          rect.Top + (rect.Hauteur() - CocheVerte.height()) / 2),
                   CocheVerte);
    return;
  }
  DessinerTexteCelluleSansFond(*p, rect, 4, 0, smfTexte(ligne.Texte), smfFormat);
}

void TCadreSaisieStatutMotifAbsence::ListeMouseUp(TBVSkinListe* liste, int x, int y) {
  std::vector<TLigneAffichage>* lignes = Lignes(liste->ListeInterne());
  if (lignes == nullptr) return;
  // The same shift as in painting: a click on list row 1 concerns model row 0, and one on the
  // heading gives -1 and is ignored.
  const int n = liste->ListeInterne()->PositionCellule(x, y).Y - 1;
  if (n < 0 || n >= static_cast<int>(lignes->size()) || !(*lignes)[static_cast<std::size_t>(n)].Actif) return;
  const bool change = liste == ListeProfs ? Modele->CliquerProfesseur(static_cast<std::size_t>(n))
                                          : Modele->CliquerClasse(static_cast<std::size_t>(n));
  if (!change) return;
  // Both lists are repainted whichever was clicked, because they show the same model.
  ListeProfs->Invalidate();
  ListeClasses->Invalidate();
}

// Clicks change the model while the dialog is open and nothing is rolled back here, so after a
// false result the caller must not take the model as confirmed. A frame of an unexpected type also
// gives false, before anything is shown.
bool DialogueStatutMotifAbsence(TSaisieStatutMotifAbsence& modele, bool avecClasses) {
  constexpr TBVBDBoutons okAnnuler = BoutonBD(BVBOK) | BoutonBD(BVBCancel);
  const std::unique_ptr<TBVCustomBoiteDeDialogue> d(TBVCustomSkinBoiteDeDialogue::Creer(
      nullptr, SkinDialoguesCours(), &ClasseCadre<TCadreSaisieStatutMotifAbsence>, smfTexte(TexteRessource(smfTitre)),
      okAnnuler));
  auto* cadre = dynamic_cast<TCadreSaisieStatutMotifAbsence*>(d->Cadre());
  if (cadre == nullptr) return false;
  cadre->Initialiser(modele, avecClasses);
  const int bouton = d->Executer();
  // The button is compared through ResultatDuBouton on both sides, so the test holds whatever
  // result the dialog gives to its OK button.
  return ResultatDuBouton(d.get(), bouton) == ResultatDuBouton(d.get(), BVBOK);
}

// Passes the dialog as a function to the overload that does the work, together with whether the
// base is in consultation.
bool SaisirStatutMotifAbsence(TNetBase* base, std::uint32_t motif, bool avecClasses) {
  return SaisirStatutMotifAbsence(base, motif, avecClasses, &DialogueStatutMotifAbsence, DialogueEnConsultation(base));
}

void TUtilitaireAffichageMotifAbsence::Remplir(TBVbsSkinComboBox* combo, const IMotifsAbsence* motifs,
                                               std::uint32_t masque) {
  if (combo == nullptr) return;
  combo->Vider();
  for (const TElementMotifAbsence& e : MotifsDuMasque(motifs, masque))
    combo->addItem(smfTexte(e.Libelle), QVariant::fromValue(e.Motif));
  // Qt makes the first item added to an empty list current, so the selection is cleared to leave
  // the choice to the user or to Selectionner.
  combo->setCurrentIndex(-1);
  if (QAbstractItemView* vue = combo->view()) {
    // A view does not own its delegate, so a former one would stay until the view goes. It is
    // deleted only if it is of this class and a child of the view; another delegate may belong to
    // something else. deleteLater waits for the event loop, in case it is still in use.
    QAbstractItemDelegate* ancien = vue->itemDelegate();
    vue->setItemDelegate(new TDelegueMotifsAbsence(vue, motifs, masque));
    if (ancien != nullptr && ancien->parent() == vue && dynamic_cast<TDelegueMotifsAbsence*>(ancien) != nullptr)
      ancien->deleteLater();
  }
}

// Returns 0 when there is no list or no selection, so callers can read 0 as no reason chosen.
std::uint32_t TUtilitaireAffichageMotifAbsence::MotifSelectionne(const TBVbsSkinComboBox* combo) {
  if (combo == nullptr || combo->currentIndex() < 0) return 0;
  return combo->itemData(combo->currentIndex()).toUInt();
}

void TUtilitaireAffichageMotifAbsence::Selectionner(TBVbsSkinComboBox* combo, std::uint32_t motif) {
  if (combo == nullptr) return;
  // findData gives -1 for a reason that is not in the list, which clears the selection. The value
  // is wrapped in the same type as in Remplir so that the two compare equal.
  combo->setCurrentIndex(combo->findData(QVariant::fromValue(motif)));
}

// DessinMotifAbsence works out the zones for the colour, the label and the image; this only
// converts and paints them. The painter's state is saved and restored so that one item cannot
// affect the next.
void TUtilitaireAffichageMotifAbsence::DessinerElement(QPainter& p, const QRect& rect, const IMotifsAbsence& motifs,
                                                       std::uint32_t motif, std::uint32_t masque) {
  const TRect r = DepuisQRect(rect);
  const TDessinMotifAbsence d = DessinMotifAbsence(motifs, motif, masque, r.Left, r.Top, r.Right, r.Bottom);
  const auto zone = [](const TDessinMotifAbsence::TZone& z) { return VersQRect(TRect{z.Gauche, z.Haut, z.Droite, z.Bas}); };
  p.save();
  p.fillRect(zone(d.Couleur), VersQColor(motifs.Couleur(motif)));
  DessinerTexteCelluleSansFond(p, DepuisQRect(zone(d.Texte)), 0, 0, smfTexte(motifs.Libelle(motif)), smfFormat);
  // An empty name means no image. Otherwise it is centred unscaled: in a zone 20 wide starting at
  // 100, an image of 16 is drawn at 102.
  if (!d.NomImage.empty()) {
    const QImage image = ChargerImageRessource(TClasseGraphique::Png, d.NomImage);
    const QRect z = zone(d.Image);
    if (!image.isNull())
      p.drawImage(QPoint(z.left() + (z.width() - image.width()) / 2, z.top() + (z.height() - image.height()) / 2),
                  image);
  }
  p.restore();
}

}  // namespace brevanor
