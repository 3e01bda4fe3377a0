#include "ui/sheets/AffichagesFiches.h"

#include <QEvent>

#include "app/application/ApplicationClientServeur.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Titres.h"

namespace brevanor {

namespace {

constexpr int affEcartCorps = 3;

IApplicationKit* affApplication() { return ContexteKit() != nullptr ? EtatAffichages().Application : nullptr; }

}  // namespace

TFicheAffichagePersonne::TFicheAffichagePersonne(const char* nomPanneau, QWidget* parent) : TFormAffichageZOK(parent) {
  PanelInfos = new TZoKPanel(this);
  PanelInfos->setObjectName(nomPanneau);
  PanelTitre = new TBVSkinPanelTitre(PanelInfos);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelInfos->installEventFilter(this);
  ControlePrincipalCache = PanelInfos;
}

TFicheAffichagePersonne::~TFicheAffichagePersonne() = default;

QWidget* TFicheAffichagePersonne::ControlePrincipal() { return PanelInfos; }

void TFicheAffichagePersonne::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  PanelInfosPreResize();
}

void TFicheAffichagePersonne::AppliquerTitre(const TTitreAffichageFiche& t) {
  QString titre;
  Titre(QString::fromStdString(t.Texte), t.Nombre, QString::fromStdString(t.Mot), titre);
  PanelTitre->SetCaption(titre);
}

void TFicheAffichagePersonne::PanelInfosPreResize() {
  if (Chargement) return;
  const int largeur = PanelInfos->width();
  PanelTitre->setGeometry(0, 0, largeur, PanelTitre->height());
  PanelTitre->Disposer();
  const int haut = PanelTitre->height() + affEcartCorps;
  DisposerCorps(QRect(0, haut, largeur, std::max(0, PanelInfos->height() - haut)));
}

int TFicheAffichagePersonne::PageMemorisee() const {
  auto* tabs = dynamic_cast<TAffichageZOKTabs*>(Affichage);
  return tabs != nullptr ? tabs->OngletsMemorises.Valeur() : -1;
}

void TFicheAffichagePersonne::MemoriserPage(int page) {
  if (auto* tabs = dynamic_cast<TAffichageZOKTabs*>(Affichage)) tabs->OngletsMemorises.SetValeur(page);
}

bool TFicheAffichagePersonne::eventFilter(QObject* o, QEvent* e) {
  if (o == PanelInfos && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) PanelInfosPreResize();
  return TFormAffichageZOK::eventFilter(o, e);
}

// ---- The running application

TNetBase* BaseApplicationFiches() {
  IApplicationKit* a = affApplication();
  auto* application = dynamic_cast<TApplicationClientServeur*>(a);
  return application != nullptr ? application->Contexte().BaseParNumero(a->NumeroBaseCourante()) : nullptr;
}

bool FonctionnaliteApplicationFiches(const char* cle) {
  return FonctionnaliteBaseCourante(cle);
}

void ActualiserListeApplicationFiches(bool notifier) {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true, notifier, 0, 0);
}

void CliquerBoutonPrincipalFiches(const std::string& nom) {
  if (TInterfaceurPrincipal* i = InterfaceurPrincipal())
    if (TBVFlatBoutonImage* b = i->Bouton(nom)) b->Click();
}

}  // namespace brevanor
