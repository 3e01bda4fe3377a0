#include "ui/displays/FicheVoirClasses.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "kernel/Traduire.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/FormatsTexte.h"

namespace brevanor {

namespace {

QString fvcCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

constexpr int fvcLargeur = 260, fvcHauteur = 300, fvcEcart = 6, fvcBouton = 23, fvcLegende = 30;
constexpr int fvcColonneClasse = 120, fvcColonneNombre = 50, fvcColonneEffectif = 60;

}  // namespace

TFicheVoirClasses::TFicheVoirClasses(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheVoirClasses* TFicheVoirClasses::Creer(QWidget* owner) {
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
  const auto peindre = [this](int colonne) {
    return [this, colonne](TZoKCustomList* liste, int, int ligne, TListZoKDrawState, TRect& r) {
      PeindreCellule(liste, colonne, ligne, r);
    };
  };
  ListeSelection->AjouterColonne("Classe", fvcColonneClasse, {}, {}, peindre(0), {}, peindre(0));
  ListeSelection->AjouterColonne("Nombre", fvcColonneNombre, {}, {}, peindre(1), {}, peindre(1));
  ListeSelection->AjouterColonne("Effectif", fvcColonneEffectif, {}, {}, peindre(2), {}, peindre(2));
  ListeSelection->SetFixedRows(1);
  ListeSelection->OnMouseDown = [this](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    ListeSelectionMouseDown(x, y);
  };
  ListeSelection->OnDblClick = [this](QWidget*) { ListeSelectionDblClick(); };
  ListeSelection->OnBoutonDeploiementClick = [this](QWidget*) { ListeSelectionBoutonDeploiementClick(); };

  LabelLegende = new TBVLabel(this);
  LabelLegende->setObjectName("LabelLegende");
  LabelLegende->setWordWrap(true);
  LabelLegende->SetCaption(fvcCle("FicVoirClassesLegende"));

  BoutonFermer = new TBVbsSkinButton(this);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonFermer->SetCaption(fvcCle("WinConstFermer"));
  BoutonFermer->OnClick = [this](QWidget*) { BoutonFermerClick(); };

  SetClientWidth(fvcLargeur);
  SetClientHeight(fvcHauteur);
  Remplir();
  Disposer();
}

void TFicheVoirClasses::Remplir() {
  ListeSelection->SetRowCount(ListeSelection->FixedRows() + static_cast<int>(Etat.Lignes.size()));
  ListeSelection->Invalidate();
}

void TFicheVoirClasses::Disposer() {
  if (ListeSelection == nullptr) return;
  const QRect zone = contentsRect();
  const int x = zone.left() + fvcEcart, largeur = std::max(1, zone.width() - 2 * fvcEcart);
  const int yBouton = zone.bottom() + 1 - fvcEcart - fvcBouton;
  const int yLegende = yBouton - fvcEcart - fvcLegende;
  const int yListe = zone.top() + fvcEcart;
  ListeSelection->setGeometry(x, yListe, largeur, std::max(1, yLegende - fvcEcart - yListe));
  LabelLegende->setGeometry(x, yLegende, largeur, fvcLegende);
  BoutonFermer->setGeometry(x + (largeur - 75) / 2, yBouton, 75, fvcBouton);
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
  if (ligne < liste->FixedRows()) {
    TZoKCustomList::RemplirCelluleFixe(liste, {colonne, ligne}, r);
    if (colonne == 1) texte = fvcCle("FicVoirClassesNbre");
    if (colonne == 2) texte = fvcCle("FicVoirClassesEffectif");
  } else if (const int i = ligne - liste->FixedRows(); i < static_cast<int>(Etat.Lignes.size())) {
    const TLigneVoirClasses& l = Etat.Lignes[static_cast<std::size_t>(i)];
    texte = QString::fromStdString(colonne == 0 ? l.Classe : colonne == 1 ? l.Nombre : l.Effectif);
  }
  DessinerTexteCelluleSansFond(*p, r, 3, 0, texte, static_cast<int>(format));
}

void TFicheVoirClasses::ListeSelectionMouseDown(int x, int y) {
  const TListCoord cellule = ListeSelection->CelluleAuPoint(x, y, ListeSelection->CalculerInfosDessin());
  Etat.AppuiSouris(cellule.Y, ListeSelection->FixedRows());
}

void TFicheVoirClasses::ListeSelectionDblClick() { Etat.DoubleClic(); }

void TFicheVoirClasses::ListeSelectionBoutonDeploiementClick() { Etat.Deploiement(); }

void TFicheVoirClasses::BoutonFermerClick() {
  hide();
  Etat.Fermeture();
}

void TFicheVoirClasses::FormDeactivate() {
  if (Etat.PerteFocus(ModalResult, isVisible())) hide();
}

void TFicheVoirClasses::Activer(bool actif) {
  TBVSkinFormArrondie::Activer(actif);
  if (!actif) FormDeactivate();
}

}  // namespace brevanor
