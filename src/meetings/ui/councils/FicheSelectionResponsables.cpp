#include "meetings/ui/councils/FicheSelectionResponsables.h"

#include <QScrollArea>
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

constexpr int fsrLargeur = 320, fsrLigne = 22;

QString fsrTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

TBVbsSkinData* fsrSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

}  // namespace

TCadreSelectionResponsableConseil::TCadreSelectionResponsableConseil(QWidget* parent)
    : TBVSkinFrame(parent),
      CBFiltreClasse(new TBVSkinCheckBox(this)),
      BoutonDeploiement(new TBVSkinCheckBox(this)),
      Defilement(new QScrollArea(this)),
      Contenu(new QWidget) {
  CBFiltreClasse->SetCaption(fsrTexte("CadreSelectionResponsableConseilUniquementResp"));
  CBFiltreClasse->setGeometry(0, 0, fsrLargeur, 20);
  BoutonDeploiement->SetCaption(fsrTexte("CadreSelectionResponsableConseilDeployer"));
  BoutonDeploiement->setGeometry(0, 22, fsrLargeur, 20);
  Defilement->setGeometry(0, 46, fsrLargeur, 400);
  Defilement->setWidget(Contenu);
  Defilement->setWidgetResizable(false);
  resize(fsrLargeur, 446);
  CBFiltreClasse->OnClick = [this](QWidget*) {
    if (!EnRemplissage) Remplir();
  };
  BoutonDeploiement->OnClick = [this](QWidget*) {
    if (EnRemplissage || !Modele) return;
    Modele->DeployerTout(BoutonDeploiement->Checked());
    Remplir();
  };
}

void TCadreSelectionResponsableConseil::Preparer(TNetBase* base, std::uint32_t classe) {
  Modele = std::make_unique<TSelectionResponsables>(base);
  Classe = classe;
  CBFiltreClasse->setVisible(classe != 0);
  CBFiltreClasse->SetCoche(classe != 0);
  Modele->Remplir(classe, false);
  Remplir();
}

void TCadreSelectionResponsableConseil::Remplir() {
  if (!Modele) return;
  EnRemplissage = true;
  const bool filtre = Classe != 0 && CBFiltreClasse->Checked();
  // A refill follows the filter; the groups keep their state otherwise.
  const bool parClasse = !Modele->Lignes().empty() && Modele->Lignes().front().Responsable != 0;
  if (filtre != parClasse || Modele->Lignes().empty()) Modele->Remplir(filtre ? Classe : 0, BoutonDeploiement->Checked());
  BoutonDeploiement->setVisible(!filtre);
  for (TBVSkinCheckBox* c : Lignes) c->deleteLater();
  Lignes.clear();
  int y = 0;
  for (const TSelectionResponsables::TLigne* l : Modele->LignesAffichees()) {
    auto* c = new TBVSkinCheckBox(Contenu);
    c->SetCaption(QString::fromStdString(l->Responsable == 0 ? l->Texte + "..." : l->Texte));
    c->setGeometry(l->Responsable == 0 ? 2 : 16, y, fsrLargeur - 30, 20);
    const std::vector<std::uint32_t>& choisis = Modele->Choisis();
    c->SetCoche(l->Responsable != 0 && std::find(choisis.begin(), choisis.end(), l->Responsable) != choisis.end());
    const std::uint32_t r = l->Responsable;
    const std::string texte = l->Texte;
    c->OnClick = [this, c, r, texte](QWidget*) {
      if (EnRemplissage) return;
      if (r == 0) {
        Modele->OuvrirGroupe(texte);
        QMetaObject::invokeMethod(this, [this] { Remplir(); }, Qt::QueuedConnection);
      } else {
        Modele->Choisir(r, c->Checked());
      }
    };
    c->show();
    Lignes.push_back(c);
    y += fsrLigne;
  }
  Contenu->resize(fsrLargeur - 20, std::max(y, 1));
  EnRemplissage = false;
}

bool ChoisirResponsablesConseil(TNetBase* base, std::uint32_t classe, std::vector<std::uint32_t>& choisis) {
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), fsrTexte("CadreSelectionResponsableConseilResponsables"),
      &ClasseCadre<TCadreSelectionResponsableConseil>, nullptr, fsrSkin()));
  auto* cadre = dynamic_cast<TCadreSelectionResponsableConseil*>(d->Cadre());
  if (cadre == nullptr) return false;
  cadre->Preparer(base, classe);
  d->SetClientWidth(fsrLargeur);
  d->SetClientHeight(446);
  if (ResultatDuBouton(d.get(), d->Executer()) != mrOk) return false;
  choisis = cadre->Selection()->Choisis();
  return true;
}

}  // namespace brevanor
