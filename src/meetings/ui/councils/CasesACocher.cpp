/*
 * Builds a modal dialog of check boxes whose whole behaviour comes from a set of callbacks.
 * ChoisirParCases creates the dialog and hands the rules to its frame, where Configurer lays out
 * the optional entry fields and the boxes. The boxes hold no state of their own: a click goes to
 * the rules, then Montrer reads every check and the OK button's state back from them. Cliquer,
 * Coche and Validable must be supplied, while the other callbacks may stay unset.
 */
#include "meetings/ui/councils/CasesACocher.h"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Both the kit context and the application are checked first; without either one the dialog is
// created with a null skin.
TBVbsSkinData* cacSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

}  // namespace

void TCadreCasesACocher::Configurer(TReglesCasesACocher regles, TBVCustomBoiteDeDialogue* dialogue) {
  Regles = std::move(regles);
  Dialogue = dialogue;
  int y = 4;
  if (!Regles.Creation.empty()) {
    // The fields share 338 pixels with gaps of 4: three fields are 110 wide each, at x = 6, 120
    // and 234.
    const int n = static_cast<int>(Regles.Creation.size()), l = (338 - 4 * (n - 1)) / n;
    for (int i = 0; i < n; ++i) {
      const auto& champ = Regles.Creation[static_cast<std::size_t>(i)];
      auto* e = new QLineEdit(this);
      e->setObjectName(QString("Creation%1").arg(i));
      e->setPlaceholderText(QString::fromStdString(champ.Titre));
      if (champ.Largeur > 0) e->setMaxLength(champ.Largeur);
      e->setText(QString::fromStdString(champ.Valeur));
      e->setGeometry(6 + i * (l + 4), y, l, 22);
      QObject::connect(e, &QLineEdit::returnPressed, this, [this, i] { ValiderChamp(static_cast<std::size_t>(i)); });
      ChampsCreation.push_back(e);
    }
    y += 28;
  }
  for (std::size_t i = 0; i < Regles.Libelles.size(); ++i) {
    auto* c = new TBVSkinCheckBox(this);
    c->SetCaption(QString::fromStdString(Regles.Libelles[i]));
    c->setGeometry(6, y, 338, 20);
    if (i == 0 && Regles.PremiereEnGris) {
      c->setAutoFillBackground(true);
      QPalette pal = c->palette();
      pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
      c->setPalette(pal);
    }
    if (Regles.Couleur) {
      QPalette pal = c->palette();
      pal.setColor(QPalette::WindowText, Regles.Couleur(i));
      c->setPalette(pal);
    }
    c->OnClick = [this, i](QWidget*) {
      // Montrer sets the checks from code, and a click raised by that must not reach Cliquer,
      // which would change the choice while it is being displayed.
      if (EnMontre) return;
      Regles.Cliquer(i);
      Montrer();
    };
    c->installEventFilter(this);
    Cases.push_back(c);
    y += 22;
  }
  // A row of fields and five boxes give 4 + 28 + 110 + 4 = 146 pixels.
  Hauteur = y + 4;
  resize(350, Hauteur);
  Montrer();
}

// A refused text or a finished entry empties all the fields. Otherwise the focus moves to the next
// field, or back to the first after the last one or a refusal.
void TCadreCasesACocher::ValiderChamp(std::size_t champ) {
  if (champ >= ChampsCreation.size() || !Regles.Saisir) return;
  const bool suite = Regles.Saisir(champ, ChampsCreation[champ]->text().toStdString());
  const bool fin = Regles.Termine && Regles.Termine();
  if (!suite || fin)
    for (QLineEdit* e : ChampsCreation) e->clear();
  if (fin) {
    if (Dialogue != nullptr && Dialogue->Bouton(BVBOK) != nullptr) {
      // OK may be disabled by the last Validable result, so it is enabled before being clicked
      // from code.
      Dialogue->ActiverBouton(BVBOK, true);
      Dialogue->Bouton(BVBOK)->Cliquer();
    }
    return;
  }
  if (suite && champ + 1 < ChampsCreation.size()) ChampsCreation[champ + 1]->setFocus();
  else if (!ChampsCreation.empty()) ChampsCreation.front()->setFocus();
}

bool TCadreCasesACocher::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && Regles.Editer)
    for (std::size_t i = 0; i < Cases.size(); ++i)
      if (Cases[i] == objet) {
        // An empty result means the text is unchanged, but the checks are still refreshed, since
        // editing may have altered the choice.
        if (const std::optional<std::string> texte = Regles.Editer(i)) {
          Regles.Libelles[i] = *texte;
          Cases[i]->SetCaption(QString::fromStdString(*texte));
        }
        Montrer();
        return true;
      }
  return TBVSkinFrame::eventFilter(objet, e);
}

void TCadreCasesACocher::Montrer() {
  EnMontre = true;
  for (std::size_t i = 0; i < Cases.size(); ++i) Cases[i]->SetCoche(Regles.Coche(i));
  if (Dialogue != nullptr) Dialogue->ActiverBouton(BVBOK, Regles.Validable());
  EnMontre = false;
}

bool ChoisirParCases(const char* cleTitre, TReglesCasesACocher regles) {
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), QString::fromStdString(TraduireOuCle(cleTitre)),
      &ClasseCadre<TCadreCasesACocher>, nullptr, cacSkin()));
  auto* cadre = dynamic_cast<TCadreCasesACocher*>(d->Cadre());
  if (cadre == nullptr) return false;
  cadre->Configurer(std::move(regles), d.get());
  d->SetClientWidth(350);
  // The height is capped at 600 pixels, however many rows there are.
  d->SetClientHeight(std::min(cadre->Hauteur, 600));
  return ResultatDuBouton(d.get(), d->Executer()) == mrOk;
}

}  // namespace brevanor
