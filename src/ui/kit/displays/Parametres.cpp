#include "ui/kit/displays/Parametres.h"

#include <QEvent>
#include <QEventLoop>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Formes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

namespace {
// Ends the loop when the window hides or goes.
class TFinModale : public QObject {
 public:
  explicit TFinModale(QEventLoop& boucle) : Boucle(boucle) {}
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::Hide || e->type() == QEvent::Destroy) Boucle.exit(0);
    return QObject::eventFilter(objet, e);
  }

 private:
  QEventLoop& Boucle;
};

void MontrerModalement(QWidget* fenetre) {
  QEventLoop boucle;
  TFinModale fin(boucle);
  fenetre->installEventFilter(&fin);
  fenetre->setWindowModality(Qt::ApplicationModal);
  QPointer<QWidget> vivante(fenetre);
  fenetre->show();
  if (vivante && fenetre->isVisible()) boucle.exec();
  if (vivante) fenetre->removeEventFilter(&fin);
}
}  // namespace

IFenetreParametres*& FenetreParametresOuverte() {
  TContexteKit* k = ContexteKit();
  if (!k) throw std::logic_error("contexte du kit absent");
  return k->FenetreParametres;
}

TGroupesParametres::TGroupesParametres() : JeuxCouleurs(JeuCouleursPredefini(0)) {}
TGroupesParametres::~TGroupesParametres() = default;

void TGroupesParametres::AutoriserActivation(TObjetAffichage*, std::uint8_t, bool& accepter) { accepter = true; }

void TGroupesParametres::AfficherParametres(bool restreint, const std::string& groupe,
                                            const std::optional<std::string>& page) {
  if (ClasseFenetre.empty()) return;
  QPointer<QWidget> fenetre;
  // An error of the run is reported through the kit's hook; the window goes with it.
  ProtegerGestionnaire([&] {
    TGroupeDeTravail* g = Chercher(groupe);
    if (!g) return;
    if (page) {
      TOnglets* onglets = g->Onglets();
      auto* onglet = onglets ? dynamic_cast<TOngletParametre*>(onglets->Chercher(*page)) : nullptr;
      if (!onglet) return;
      (void)onglet->Activer(true, 0);
    } else {
      (void)g->Activer(false, 0);
    }
    fenetre = ApplicationKit().CreerFiche(ClasseFenetre);
    if (auto* f = dynamic_cast<IFenetreParametres*>(fenetre.data())) {
      f->SetGroupesDeTravail(this);
      f->SetRestreint(restreint);
      MontrerModalement(fenetre);
    }
  });
  delete fenetre.data();
}

void AppliquerJeuxCouleurs(TGroupesDeTravail* groupes, const TJeuxCouleurs& jeu) {
  if (!groupes) return;
  if (auto* p = dynamic_cast<TGroupesParametres*>(groupes)) p->JeuxCouleurs = jeu;
  for (int i = 0; i < groupes->Nombre(); ++i)
    if (TGroupeDeTravail* g = groupes->Element(i)) g->SetJeuxCouleurs(jeu);
}

void NomGroupeDeTravailOnglet(const TOnglet* onglet, std::string& texte) {
  if (const TGroupeDeTravail* g = onglet ? onglet->GroupeDeTravail() : nullptr) texte = g->Nom;
}

TOngletParametre* TOngletParametre::Creer(TOnglets* onglets, const std::string& nom) {
  auto objet = std::make_unique<TOngletParametre>(nom);
  if (!onglets || onglets->Ajouter(objet.get()) < 0) return nullptr;
  TOngletParametre* o = objet.release();
  TGroupeDeTravail* g = o->GroupeDeTravail();
  if (auto* p = g ? dynamic_cast<TGroupesParametres*>(g->Collection) : nullptr)
    o->SurAutorisationActivation = [p](TObjetAffichage* objet, std::uint8_t valeur, bool& accepter) {
      p->AutoriserActivation(objet, valeur, accepter);
    };
  return o;
}

TOngletParametre::~TOngletParametre() = default;

TGestionFenetreParametres::TGestionFenetreParametres(QWidget* fenetre)
    : Interfaceur(std::make_unique<TInterfaceurDeFiche>()), Fenetre(fenetre) {
  FenetreParametresOuverte() = dynamic_cast<IFenetreParametres*>(fenetre);
}

TGestionFenetreParametres::~TGestionFenetreParametres() {
  delete Cadre.data();
  Interfaceur.reset();
  FenetreParametresOuverte() = nullptr;
}

void TGestionFenetreParametres::SetGroupesDeTravail(TGroupesDeTravail* groupes) {
  GroupesDeTravail = groupes;
  auto* skinnable = dynamic_cast<ISkinnable*>(Fenetre.data());
  TBVbsSkinData* donnees = skinnable ? skinnable->GetBVSkinData() : nullptr;
  if (donnees) AppliquerJeuxCouleurs(groupes, donnees->SkinJeuxCouleurs());
}

void TGestionFenetreParametres::AfficherPage(TObjetAffichage* objet, QWidget* hote) {
  QPointer<TBVSkinFrame> ancien = Cadre;
  if (ancien) ancien->setParent(nullptr);
  Cadre = nullptr;
  auto* onglet = dynamic_cast<TOngletParametre*>(objet);
  if (onglet && onglet->ClasseCadre && hote) {
    OngletCourant = onglet;
    TBVSkinFrame* cadre = onglet->ClasseCadre(Fenetre);
    cadre->setObjectName(QString());
    cadre->hide();
    auto* arrondi = dynamic_cast<IArrondi*>(hote);
    const int r = arrondi ? arrondi->GetRayonCourbure() : 0;
    cadre->setParent(hote);
    cadre->setGeometry(r, 0, hote->width() - 2 * r, hote->height() - r);
    cadre->show();
    Cadre = cadre;
  }
  delete ancien.data();
}

void TGestionFenetreParametres::RafraichirPage() {
  if (!OngletCourant || !Cadre) return;
  (void)OngletCourant->Activer(true, 1);
  Rafraichir();
}

}  // namespace brevanor
