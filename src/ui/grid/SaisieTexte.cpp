#include "ui/grid/SaisieTexte.h"

#include <QLineEdit>
#include <memory>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

constexpr int largeurCadreSaisie = 320, hauteurCadreSaisie = 64, margeSaisie = 8;

TBVbsSkinData* skinSaisieTexte() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

}  // namespace

TCadreInputQuery::TCadreInputQuery(QWidget* parent) : TBVSkinFrame(parent) {}

bool TCadreInputQuery::ChargerRessource() {
  resize(largeurCadreSaisie, hauteurCadreSaisie);
  PanelQuery = new TBVbsSkinPanel(this);
  PanelQuery->setObjectName("PanelQuery");
  LabelQuery = new TBVLabel(PanelQuery);
  LabelQuery->setObjectName("LabelQuery");
  LabelQuery->setText("Choisir");
  DataEdit = new TBVbsSkinEdit(PanelQuery, "edit");
  DataEdit->setObjectName("DataEdit");
  DataEdit->setText("DataEdit");
  QObject::connect(DataEdit, &QLineEdit::textChanged, this, [this](const QString&) { DataEditChange(); });
  return true;
}

void TCadreInputQuery::Definir(const QString& libelle, const QString& texte) {
  ModeleSaisie.reset();
  LabelQuery->setText(libelle);
  DataEdit->setText(texte);
  ModeleSaisie = std::make_unique<TModeleSaisieTexte>(std::string(), libelle.toStdString(), texte.toStdString());
}

void TCadreInputQuery::DataEditChange() {
  if (ModeleSaisie) ModeleSaisie->TexteChange(DataEdit->text().toStdString());
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this))
    d->ActiverBouton(BVBOK, ModeleSaisie == nullptr || ModeleSaisie->OKPossible());
}

void TCadreInputQuery::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  if (PanelQuery == nullptr) return;
  PanelQuery->setGeometry(0, 0, width(), height());
  const int largeur = width() - 2 * margeSaisie;
  LabelQuery->setGeometry(margeSaisie, margeSaisie, largeur, 16);
  DataEdit->setGeometry(margeSaisie, margeSaisie + 20, largeur, DataEdit->height());
}

TBVCustomBoiteDeDialogue* CreerDialogueSaisieTexte(TClasseCadre cadre, const QString& titre, const QString& libelle,
                                                   const QString& texte) {
  constexpr TBVBDBoutons okAnnuler = BoutonBD(BVBOK) | BoutonBD(BVBCancel);  // the set 96
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(
      TBVCustomSkinBoiteDeDialogue::Creer(nullptr, skinSaisieTexte(), cadre, titre, okAnnuler));
  auto* c = dynamic_cast<TCadreInputQuery*>(d->Cadre());
  if (c != nullptr) c->Definir(libelle, texte);
  d->ActiverBouton(BVBOK, c != nullptr && c->Modele() != nullptr && c->Modele()->OKPossible());
  return d.release();
}

bool SaisirTexte(TClasseCadre cadre, const QString& titre, const QString& libelle, QString& texte) {
  const std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerDialogueSaisieTexte(cadre, titre, libelle, texte));
  const int bouton = d->Executer();
  auto* c = dynamic_cast<TCadreInputQuery*>(d->Cadre());
  std::string sortie;
  if (c == nullptr || c->Modele() == nullptr ||
      !c->Modele()->Confirmer(ResultatDuBouton(d.get(), bouton) == ResultatDuBouton(d.get(), BVBOK), sortie))
    return false;
  texte = QString::fromStdString(sortie);
  return true;
}

}  // namespace brevanor
