#include "ui/kit/displays/Affichages.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "core/objects/Format.h"
#include "platform/Collation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {
namespace {

bool affichagesMemeCle(const std::string& a, const std::string& b) { return platform::ComparerTexteLocale(a, b) == 0; }

bool affichagesSansQuestion() {
  TContexteKit* kit = ContexteKit();
  return kit && kit->EtatAffichages && kit->EtatAffichages->SansQuestionActivation;
}

}  // namespace

// --- Collections -----------------------------------------------------------------------------

TCollectionAffichage::TCollectionAffichage(TObjetAffichage* proprietaire) : ObjetProprietaire(proprietaire) {}

TCollectionAffichage::~TCollectionAffichage() {
  ObjetCourant = nullptr;
  Elements.clear();
}

int TCollectionAffichage::Ajouter(TObjetAffichage* objet) {
  if (!objet) return -1;
  for (const auto& e : Elements)
    if (affichagesMemeCle(e->Nom, objet->Nom)) return -1;
  Elements.emplace_back(objet);
  objet->Collection = this;
  return static_cast<int>(Elements.size()) - 1;
}

TObjetAffichage* TCollectionAffichage::Element(int position) const {
  if (position < 0 || position >= Nombre()) return nullptr;
  return Elements[static_cast<std::size_t>(position)].get();
}

TObjetAffichage* TCollectionAffichage::Chercher(const std::string& nom) const {
  for (const auto& e : Elements)
    if (affichagesMemeCle(e->Nom, nom)) return e.get();
  return nullptr;
}

int TCollectionAffichage::IndexDe(const TObjetAffichage* objet) const {
  for (std::size_t i = 0; i < Elements.size(); ++i)
    if (Elements[i].get() == objet) return static_cast<int>(i);
  return -1;
}

int TCollectionAffichage::NombreVisibles() const {
  return static_cast<int>(std::count_if(Elements.begin(), Elements.end(), [](const auto& e) { return e->Visible; }));
}

void TCollectionAffichage::MettreAJourArborescence(TContexteMAJArborescence& contexte, bool& change) {
  change = false;
  for (const auto& e : Elements) {
    if (e->SurMiseAJour) {
      bool c = false;
      e->SurMiseAJour(contexte, e.get(), c);
      if (c) change = true;
    }
    if (e->Visible && e->Actif && e->Enfants) {
      bool c = false;
      e->Enfants->MettreAJourArborescence(contexte, c);
      if (c) change = true;
    }
  }
  if (change && ObjetCourant && !(ObjetCourant->Visible && ObjetCourant->Actif))
    ObjetCourant = ObjetCourant->Remplacant(true);
}

TGroupesDeTravail::~TGroupesDeTravail() = default;
TOnglets::~TOnglets() = default;
TAffichages::~TAffichages() = default;

TOnglet* TGroupesDeTravail::OngletParNom(const std::string& nomComplet) const {
  std::vector<std::string> morceaux;
  DecouperChaine(nomComplet, '.', morceaux);
  if (morceaux.size() < 2) return nullptr;
  TGroupeDeTravail* g = Chercher(morceaux[0]);
  return g ? g->Onglets()->Chercher(morceaux[1]) : nullptr;
}

// --- Display objects -------------------------------------------------------------------------

TObjetAffichage::TObjetAffichage(std::string nom) : Nom(std::move(nom)) {}

TObjetAffichage::~TObjetAffichage() { Enfants.reset(); }

int TObjetAffichage::Index() const { return Collection ? Collection->IndexDe(this) : -1; }

int TObjetAffichage::IndexVisible() const {
  if (!Collection) return -1;
  int n = 0;
  for (int i = 0; i < Collection->Nombre(); ++i) {
    TObjetAffichage* e = Collection->Element(i);
    if (e == this) return n;
    if (e->Visible) ++n;
  }
  return -1;
}

bool TObjetAffichage::EstCourant() const { return Collection && Collection->Courant() == this; }

bool TObjetAffichage::EstDisponible() const {
  for (const TObjetAffichage* o = this; o; o = o->Parent())
    if (!o->Visible || !o->Actif) return false;
  return true;
}

TObjetAffichage* TObjetAffichage::Parent() const { return Collection ? Collection->Proprietaire() : nullptr; }

std::string TObjetAffichage::NomComplet() const {
  const TObjetAffichage* p = Parent();
  if (!p) return Nom;
  return Formater("%s%s%s", {p->NomComplet(), ".", Nom});
}

void TObjetAffichage::ChaineCourante(std::vector<TObjetAffichage*>& liste) const {
  for (TCollectionAffichage* c = Enfants.get(); c && c->Courant(); c = c->Courant()->Enfants.get())
    liste.insert(liste.begin(), c->Courant());
}

bool TObjetAffichage::Activer(bool cheminComplet, std::uint8_t valeur) {
  std::vector<TObjetAffichage*> liste;
  ChaineCourante(liste);
  liste.push_back(this);
  if (cheminComplet)
    for (TObjetAffichage* p = Parent(); p; p = p->Parent()) liste.push_back(p);
  if (!affichagesSansQuestion())
    for (auto it = liste.rbegin(); it != liste.rend(); ++it)
      if ((*it)->SurAutorisationActivation) {
        bool accepter = true;
        (*it)->SurAutorisationActivation(*it, valeur, accepter);
        if (!accepter) return false;
      }
  for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
    TObjetAffichage* o = *it;
    if (!o->Collection) continue;
    if (TObjetAffichage* ancien = o->Collection->Courant()) ancien->Desactiver(valeur);
    o->Collection->SetCourant(o);
    if (o->SurActivation) o->SurActivation(o, valeur, o == this);
  }
  return true;
}

void TObjetAffichage::Desactiver(std::uint8_t valeur) {
  if (SurDesactivation) SurDesactivation(this, valeur);
  if (Enfants && Enfants->Courant()) Enfants->Courant()->Desactiver(valeur);
}

TObjetAffichage* TObjetAffichage::Remplacant(bool freresSeulement) const {
  auto premierFrere = [this]() -> TObjetAffichage* {
    if (!Collection) return nullptr;
    for (int i = 0; i < Collection->Nombre(); ++i) {
      TObjetAffichage* e = Collection->Element(i);
      if (e != this && e->Actif && e->Visible) return e;
    }
    return nullptr;
  };
  TObjetAffichage* p = Parent();
  if (!p || freresSeulement) return premierFrere();
  if (p->Visible && p->Actif) {
    if (TObjetAffichage* f = premierFrere()) return f;
  }
  return p->Remplacant(false);
}

TGroupeDeTravail::TGroupeDeTravail(std::string nom) : TObjetAffichage(std::move(nom)) {
  Enfants = std::make_unique<TOnglets>(this);
}
TGroupeDeTravail::~TGroupeDeTravail() = default;
TOnglets* TGroupeDeTravail::Onglets() const { return static_cast<TOnglets*>(Enfants.get()); }

TOnglet::TOnglet(std::string nom) : TObjetAffichage(std::move(nom)) { Enfants = std::make_unique<TAffichages>(this); }
TOnglet::~TOnglet() = default;
TAffichages* TOnglet::Affichages() const { return static_cast<TAffichages*>(Enfants.get()); }
TGroupeDeTravail* TOnglet::GroupeDeTravail() const { return dynamic_cast<TGroupeDeTravail*>(Parent()); }
TColor TOnglet::CouleurCourant() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->JeuxCouleurs().Foncee : 0;
}
TColor TOnglet::CouleurFond() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->JeuxCouleurs().Moyen1 : clBtnFace;
}
TColor TOnglet::CouleurSelection() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->JeuxCouleurs().Foncee : clHighlight;
}
TColor TOnglet::CouleurClaire() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->JeuxCouleurs().Light : clHighlight;
}

TAffichage::TAffichage(std::string nom, bool imagePropre) : TObjetAffichage(std::move(nom)), Propre(imagePropre) {
  if (Propre) {
    ImagePossedee = std::make_unique<QImage>();
    ImageAffichage = ImagePossedee.get();
  }
}
TAffichage::~TAffichage() = default;

TColor TAffichage::CouleurCourant() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->CouleurCourant() : 0;
}

void TAffichage::SetImage(const QImage* image) {
  ImagePossedee.reset();
  ImageAffichage = image;
  Propre = false;
}

void TAffichage::RemplacerImage(QImage* image) {
  if (Propre) {
    ImagePossedee.reset(image);
  }
  ImageAffichage = image;
}

const QImage* TAffichage::ImageMenu() {
  if (!ImageMenuCache) {
    const int h = ImageAffichage ? ImageAffichage->height() : 0;
    auto bitmap = std::make_unique<QImage>(h, h, QImage::Format_ARGB32);
    if (h > 0) {
      bitmap->fill(VersQColor(CouleurTransparente));
      QPainter p(bitmap.get());
      p.drawImage(QPoint(0, 0), *ImageAffichage, QRect(4 * h, 0, h, h));
      p.end();
      if (ImageTransparente) {
        const QRgb cle = VersQColor(CouleurTransparente).rgb();
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < h; ++x)
            if ((bitmap->pixel(x, y) | 0xFF000000u) == (cle | 0xFF000000u)) bitmap->setPixel(x, y, 0);
      }
    }
    ImageMenuCache = std::move(bitmap);
  }
  return ImageMenuCache.get();
}

TOnglet* TAffichage::Onglet() const { return dynamic_cast<TOnglet*>(Parent()); }
TGroupeDeTravail* TAffichage::GroupeDeTravail() const {
  TOnglet* o = Onglet();
  return o ? o->GroupeDeTravail() : nullptr;
}
std::string TAffichage::NomGroupeDeTravail() const {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->Nom : std::string();
}
std::string TAffichage::NomOnglet() const {
  TOnglet* o = Onglet();
  return o ? o->Nom : std::string();
}
std::string TAffichage::NomCompletOnglet() const {
  TOnglet* o = Onglet();
  return o ? o->NomComplet() : std::string();
}
bool TAffichage::EstAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage) const {
  return ConstruireCleAffichage(groupe, onglet, affichage) == NomComplet();
}

// --- Free routines ---------------------------------------------------------------------------

std::string ConstruireCleAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage) {
  std::string cle = groupe;
  if (!onglet.empty()) {
    cle += "." + onglet;
    if (!affichage.empty()) cle += "." + affichage;
  }
  return cle;
}

void DecouperChaine(const std::string& texte, char separateur, std::vector<std::string>& liste) {
  if (texte.empty()) return;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = texte.find(separateur, debut);
    if (fin == std::string::npos) {
      if (debut < texte.size()) liste.push_back(texte.substr(debut));
      return;
    }
    liste.push_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
}

std::string JoindreNoms(const std::string& premier, const std::string& second) { return premier + "." + second; }

std::unique_ptr<std::vector<std::string>> DecouperNomComplet(const std::string& texte) {
  auto liste = std::make_unique<std::vector<std::string>>();
  DecouperChaine(texte, '.', *liste);
  if (liste->empty()) return nullptr;
  return liste;
}

// --- Context menus ---------------------------------------------------------------------------

int IndexImageAction(const QAction* a) {
  const QVariant v = a ? a->property("IndexImage") : QVariant();
  return v.isValid() ? v.toInt() : -1;
}
void SetIndexImageAction(QAction* a, int index) { a->setProperty("IndexImage", index); }

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(QAction* source, int groupe, int imageInactif, int image,
                                                       const QString& libelle, int ordre) {
  auto e = std::make_unique<TMenuContextuelItem>();
  e->Source = source;
  e->Groupe = groupe;
  e->IndexImageInactif = imageInactif;
  e->IndexImage = image;
  e->Libelle = libelle;
  e->Ordre = ordre;
  Entrees.push_back(std::move(e));
  return Entrees.back().get();
}

TMenuContextuelItem* TListeMenuContextuelItem::Entree(int position) const {
  if (position < 0 || position >= Nombre()) return nullptr;
  return Entrees[static_cast<std::size_t>(position)].get();
}

TMenuContextuel::TMenuContextuel(TBVPopupMenu* menu) : MenuSurgissant(menu) {
  if (menu) {
    menu->OnInitBeforePopup = [this](TBVPopupMenu*) { Construire(); };
    menu->MenuItemHeight = 20;
    menu->SeparatorHeight = 10;
  }
}

TMenuContextuel::~TMenuContextuel() {
  if (MenuSurgissant) {
    MenuSurgissant->OnInitBeforePopup = nullptr;
    MenuSurgissant->clear();
  }
}

TBVPopupMenu* TMenuContextuel::Menu() const { return MenuSurgissant; }

QAction* TMenuContextuel::AjouterEntree(int groupe, int ordre) {
  if (!MenuSurgissant) return nullptr;
  auto action = std::make_unique<QAction>();
  Entrees.Ajouter(action.get(), groupe, -1, -1, QString(), ordre != 0 ? ordre : Entrees.Nombre());
  ActionsPossedees.push_back(std::move(action));
  return ActionsPossedees.back().get();
}

void TMenuContextuel::CopierGroupes(const std::vector<int>& groupes, const TListeMenuContextuelItem& catalogue) {
  const auto dejaCopiee = [this](const TMenuContextuelItem& e) {
    return std::any_of(Entrees.Entrees.begin(), Entrees.Entrees.end(), [&e](const auto& x) {
      return x->Source == e.Source && x->Groupe == e.Groupe && x->Ordre == e.Ordre && x->Libelle == e.Libelle;
    });
  };
  for (const auto& e : catalogue.Entrees)
    if (std::find(groupes.begin(), groupes.end(), e->Groupe) != groupes.end() && !dejaCopiee(*e)) {
      auto copie = std::make_unique<TMenuContextuelItem>(*e);
      Entrees.Entrees.push_back(std::move(copie));
    }
  if (!ImagesMenu) ImagesMenu = catalogue.Images;
}

namespace {

// The item and each of its ancestors in its menus are visible; the ancestors enabled too.
bool menuCtxVisibleDansMenus(const QAction* source) {
  if (!source->isVisible()) return false;
  for (const QAction* a = source;;) {
    const QMenu* parent = nullptr;
    for (QObject* o : a->associatedObjects())
      if (auto* m = qobject_cast<const QMenu*>(o)) {
        parent = m;
        break;
      }
    if (!parent) return true;
    const QAction* ancetre = parent->menuAction();
    if (!ancetre || ancetre == a) return true;
    bool rattache = false;
    for (QObject* o : ancetre->associatedObjects())
      if (qobject_cast<const QMenu*>(o)) rattache = true;
    if (!rattache) return true;  // a top menu of its own
    if (!ancetre->isVisible() || !ancetre->isEnabled()) return false;
    a = ancetre;
  }
}

void menuCtxCopierAction(const QAction* source, QAction* copie, QMenu* proprietaire,
                         const std::shared_ptr<const TListeImages>& images) {
  copie->setText(source->text());
  // A command stays a command (a title row of the menu is drawn otherwise).
  copie->setProperty("AvecClic", source->property("AvecClic"));
  copie->setEnabled(source->isEnabled());
  copie->setData(source->data());
  copie->setCheckable(source->isCheckable());
  copie->setChecked(source->isChecked());
  SetIndexImageAction(copie, IndexImageAction(source));
  QPointer<QAction> cible(const_cast<QAction*>(source));
  if (!source->menu())
    QObject::connect(copie, &QAction::triggered, copie, [cible] {
      if (cible) cible->trigger();
    });
  else {
    auto* sousMenu = new QMenu(proprietaire);
    for (QAction* a : source->menu()->actions()) {
      if (a->isSeparator()) {
        sousMenu->addSeparator();
        continue;
      }
      auto* c = new QAction(sousMenu);
      menuCtxCopierAction(a, c, sousMenu, images);
      c->setVisible(a->isVisible());
      sousMenu->addAction(c);
    }
    copie->setMenu(sousMenu);
  }
  const int index = IndexImageAction(copie);
  if (images && index >= 0 && index < static_cast<int>(images->Images.size()))
    copie->setIcon(QIcon(QPixmap::fromImage(images->Images[static_cast<std::size_t>(index)])));
}

QString menuCtxLibelle(const TMenuContextuelItem& e) {
  if (!e.Libelle.isEmpty() || !e.Source) return e.Libelle;
  return e.Source->text();
}

}  // namespace

void TMenuContextuel::Construire() {
  if (!MenuSurgissant) return;
  TBVPopupMenu* menu = MenuSurgissant;
  menu->clear();
  std::vector<TMenuContextuelItem*> tries;
  for (const auto& e : Entrees.Entrees) tries.push_back(e.get());
  std::stable_sort(tries.begin(), tries.end(), [](const TMenuContextuelItem* a, const TMenuContextuelItem* b) {
    if (a->Groupe != b->Groupe) return a->Groupe < b->Groupe;
    if (a->Ordre != b->Ordre) return a->Ordre < b->Ordre;
    return platform::ComparerTexteLocale(menuCtxLibelle(*a).toStdString(), menuCtxLibelle(*b).toStdString()) < 0;
  });
  if (SurPreparation) SurPreparation(this);
  if (!ImagesMenu) ImagesMenu = Entrees.Images;
  const TMenuContextuelItem* precedent = nullptr;
  std::vector<const QAction*> montrees;  // an item named by several groups shows once, in the first
  for (TMenuContextuelItem* e : tries) {
    if (!e->Source) continue;
    if (std::find(montrees.begin(), montrees.end(), e->Source.data()) != montrees.end()) continue;
    montrees.push_back(e->Source.data());
    if (precedent && precedent->Groupe != e->Groupe) menu->addSeparator();
    auto* copie = new QAction(menu);
    menuCtxCopierAction(e->Source, copie, menu, ImagesMenu);
    copie->setVisible(menuCtxVisibleDansMenus(e->Source));
    copie->setText(menuCtxLibelle(*e));
    int index = e->IndexImage == -1 ? IndexImageAction(e->Source) : e->IndexImage;
    if (index != -1 && !e->Source->isEnabled()) index = e->IndexImageInactif;
    SetIndexImageAction(copie, index);
    copie->setProperty("GroupeContextuel", e->Groupe);
    copie->setProperty("OrdreContextuel", e->Ordre);
    copie->setIcon(QIcon());
    if (ImagesMenu && index >= 0 && index < static_cast<int>(ImagesMenu->Images.size()))
      copie->setIcon(QIcon(QPixmap::fromImage(ImagesMenu->Images[static_cast<std::size_t>(index)])));
    menu->addAction(copie);
    precedent = e;
  }
  auto* skinne = dynamic_cast<TBVSkinPopupMenu*>(menu);
  TBVbsSkinData* donnees = nullptr;
  if (skinne && TOutilSkinnable::SkinDataDe(skinne->PopupComponent ? skinne->PopupComponent : menu->parentWidget(), donnees) &&
      donnees) {
    const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
    int h = 0, s = 0, l = 0;
    TUtilitairesCouleur::CouleurVersTSL(jeu.Light, h, s, l);
    const TColor a = TUtilitairesCouleur::TSLVersCouleur(h, s - 0.3, l - 0.07);
    TUtilitairesCouleur::CouleurVersTSL(jeu.Moyen1, h, s, l);
    const TColor b = TUtilitairesCouleur::TSLVersCouleur(h, s + 0.3, l + 0.07);
    menu->Degrade = true;
    menu->Color = a;
    menu->EndGradientColor = b;
    menu->BarWidth = 10;
    menu->BarColor = jeu.Moyen1;
    menu->SelectedColor = jeu.Foncee;
    menu->SeparatorColor = jeu.Foncee;
    menu->SelectedBorderColor = jeu.Moyen1;
  }
}

QAction* TMenuContextuel::Item(int groupe, int ordre) const {
  if (!MenuSurgissant) return nullptr;
  for (QAction* a : MenuSurgissant->actions()) {
    const QVariant g = a->property("GroupeContextuel");
    if (g.isValid() && g.toInt() == groupe && a->property("OrdreContextuel").toInt() == ordre) return a;
  }
  return nullptr;
}

// --- Application layer -----------------------------------------------------------------------

TGroupesDeTravailApp::TGroupesDeTravailApp(const TFabriqueComposition& classeComposition)
    : JeuxCouleursFenetre(JeuCouleursPredefini(0)) {
  CompositionAffichage =
      classeComposition ? classeComposition(this) : std::make_unique<TCompositionAffichage>(this);
  if (ContexteKit()) EtatAffichages().Groupes = this;
}

TGroupesDeTravailApp::~TGroupesDeTravailApp() {
  TContexteKit* kit = ContexteKit();
  if (kit && kit->EtatAffichages && kit->EtatAffichages->Groupes == this) kit->EtatAffichages->Groupes = nullptr;
  CompositionAffichage.reset();
}

const QImage* TGroupesDeTravailApp::Image(const std::string& nomRessource) {
  auto& image = Images[nomRessource];
  if (!image) image = std::make_unique<QImage>(ChargerImageRessource(TClasseGraphique::Png, nomRessource));
  return image.get();
}

TBVControleOngletsEtAffichages* TGroupesDeTravailApp::ControleOngletsEtAffichages() const { return ControleOnglets; }
TBVControleCollectionAffichage* TGroupesDeTravailApp::ControleGroupesDeTravail() const { return ControleGroupes; }

void TGroupesDeTravailApp::SetControles(TBVControleOngletsEtAffichages* onglets, TBVControleCollectionAffichage* groupes) {
  ControleOnglets = onglets;
  ControleGroupes = groupes;
}

void TGroupesDeTravailApp::MettreAJourArborescence(bool& change) {
  TContexteMAJArborescence contexte;
  TContexteKit* kit = ContexteKit();
  contexte.BaseChargee = kit && kit->EtatAffichages && kit->EtatAffichages->Application &&
                         kit->EtatAffichages->Application->BaseChargee();
  TGroupesDeTravail::MettreAJourArborescence(contexte, change);
}

TAffichage* TGroupesDeTravailApp::AffichageCourant() const {
  return CompositionAffichage ? CompositionAffichage->AffichageCourant() : nullptr;
}
TFormAffichageZOK* TGroupesDeTravailApp::FicheAffichageCourante() const {
  return CompositionAffichage ? CompositionAffichage->FicheCourante() : nullptr;
}

void TGroupesDeTravailApp::AutoriserActivation(TObjetAffichage*, std::uint8_t, bool& accepter) {
  accepter = true;
  if (TesterSaisieEnCours()) {
    (void)TerminerSaisieEnCours(false);  // the editor ends as when the user leaves it
    accepter = false;
  }
}

void TGroupesDeTravailApp::ChangerAffichage(TAffichage* affichage, QWidget* hote) {
  if (CompositionAffichage) CompositionAffichage->ChangerAffichage(dynamic_cast<TAffichageApp*>(affichage), hote);
}
bool TGroupesDeTravailApp::EstDisponible(const std::string& g, const std::string& o, const std::string& a) const {
  return CompositionAffichage && CompositionAffichage->EstDisponible(g, o, a);
}
int TGroupesDeTravailApp::DrapeauxChangement(const std::string& g, const std::string& o, const std::string& a,
                                             bool forcer) {
  return CompositionAffichage ? CompositionAffichage->DrapeauxChangement(g, o, a, forcer) : 0;
}
void TGroupesDeTravailApp::Disposer() {
  if (CompositionAffichage) CompositionAffichage->Disposer();
}
void TGroupesDeTravailApp::ActualiserFiche(std::uint8_t option) {
  if (CompositionAffichage) CompositionAffichage->ActualiserFiche(option);
}

bool TGroupesDeTravailApp::EstGroupeDeTravailCourant(const std::string& groupe) const {
  TAffichage* a = AffichageCourant();
  return a && ConstruireCleAffichage(groupe, "", "") == a->NomGroupeDeTravail();
}
bool TGroupesDeTravailApp::EstOngletCourant(const std::string& groupe, const std::string& onglet) const {
  TAffichage* a = AffichageCourant();
  return a && ConstruireCleAffichage(groupe, onglet, "") == a->NomCompletOnglet();
}
bool TGroupesDeTravailApp::EstAffichageCourant(const std::string& groupe, const std::string& onglet,
                                               const std::string& affichage) const {
  TAffichage* a = AffichageCourant();
  return a && ConstruireCleAffichage(groupe, onglet, affichage) == a->NomComplet();
}

TGroupesDeTravailApp* TGroupesDeTravailApp::DeCollection(const TCollectionAffichage* c) {
  while (c && c->Proprietaire() && c->Proprietaire()->Collection) c = c->Proprietaire()->Collection;
  return const_cast<TGroupesDeTravailApp*>(dynamic_cast<const TGroupesDeTravailApp*>(c));
}

TGroupeDeTravailApp* TGroupeDeTravailApp::Creer(TGroupesDeTravailApp* groupes, const std::string& nom) {
  return DeclarerDans<TGroupeDeTravailApp>(groupes, nom);
}
TGroupeDeTravailApp::TGroupeDeTravailApp(std::string nom) : TGroupeDeTravail(std::move(nom)) {}
TGroupeDeTravailApp::~TGroupeDeTravailApp() = default;

TGroupesDeTravailApp* TGroupeDeTravailApp::Groupes() const {
  return Collection ? &dynamic_cast<TGroupesDeTravailApp&>(*Collection) : nullptr;
}

TJeuxCouleurs TGroupeDeTravailApp::JeuxCouleurs() const {
  auto* g = dynamic_cast<TGroupesDeTravailApp*>(Collection);
  if (g && g->AffichageEnGris) return JeuCouleursPredefini(0);
  return Couleurs;
}

void TGroupeDeTravailApp::AppliquerJeuxCouleurs(const TJeuxCouleurs& jeu) {
  auto* g = dynamic_cast<TGroupesDeTravailApp*>(Collection);
  if (!(g && g->AffichageEnGris)) Couleurs = jeu;
}

void TGroupeDeTravailApp::InitialiserJeuxCouleurs(const TJeuxCouleurs& jeu) {
  JeuxCouleursParDefaut = jeu;
  AppliquerJeuxCouleurs(jeu);
}

TOngletApp* TOngletApp::Creer(TOnglets* onglets, const std::string& nom) { return DeclarerDans<TOngletApp>(onglets, nom); }
TOngletApp::~TOngletApp() = default;

TAffichageApp* TAffichageApp::Creer(TAffichages* affichages, const std::string& nom) {
  return DeclarerDans<TAffichageApp>(affichages, nom);
}
TAffichageApp::~TAffichageApp() = default;

}  // namespace brevanor
