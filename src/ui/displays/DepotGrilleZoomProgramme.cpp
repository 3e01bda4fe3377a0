#include "ui/displays/DepotGrilleZoomProgramme.h"

#include <QCursor>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <set>

#include "app/application/ApplicationClientServeur.h"
#include "containers/TableauDomaine.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/displays/AffichagesProgramme.h"
#include "ui/displays/FichesCoursProgramme.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/displays/models/FenetresInterfacees.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/resources/AffichageEleves.h"
#include "ui/resources/DepotGrilleZoom.h"

namespace brevanor {

namespace {

// The labelled grid panels of the open zoomed window; a hidden panel covers no screen.
class TFenetreGrilleZoomProgramme final : public IFenetreGrilleZoom {
 public:
  explicit TFenetreGrilleZoomProgramme(TInterfaceurAffGrilleZoom& interfaceur) : Interfaceur(interfaceur) {}
  int NombrePanneaux() override { return NombreGrillesZoom; }
  TRect ZoneClientEcran(int panneau) override {
    const TGrilleZoomAvecLabel* p = Interfaceur.GrilleZoomAvecLabel(panneau);
    if (p == nullptr || !p->isVisible()) return {};
    const QPoint coin = p->mapToGlobal(QPoint(0, 0));
    return {coin.x(), coin.y(), coin.x() + p->width(), coin.y() + p->height()};
  }
  void DonnerGrille(int panneau, std::uint8_t genreGrille, std::uint32_t numero) override {
    if (TGrilleZoomAvecLabel* p = Interfaceur.GrilleZoomAvecLabel(panneau)) {
      p->SetGenre(genreGrille);
      p->AfficherRessource(numero);
    }
  }
  void RafraichirPanneau(int panneau) override {
    if (TGrilleZoomAvecLabel* p = Interfaceur.GrilleZoomAvecLabel(panneau)) p->Actualiser();
  }

 private:
  TInterfaceurAffGrilleZoom& Interfaceur;
};

// The running application's current display and selections.
class TContexteDepotGrilleZoomProgramme final : public IContexteDepotGrilleZoom {
 public:
  explicit TContexteDepotGrilleZoomProgramme(TApplicationClientServeur& application) : Application(application) {}
  IFenetreGrilleZoom* GrilleZoom() override {
    TInterfaceurAffGrilleZoom* interfaceur = nullptr;
    if (!TrouverInterfaceurAffGrilleZoom(interfaceur) || interfaceur == nullptr) return nullptr;
    Fenetre.emplace(*interfaceur);
    return &*Fenetre;
  }
  QPoint PositionSourisEcran() override { return QCursor::pos(); }
  std::uint8_t GenreAffichageCourant() override { return brevanor::GenreAffichageCourant(); }
  bool PremierSelectionne(std::uint8_t genre, std::uint32_t& element) override {
    if (genre >= SelectionsParGenre().size()) return false;
    const TypeTableauIndices& selection = SelectionsParGenre()[genre].Selection;
    if (selection.Nombre() == 0) return false;
    element = selection.Element(1);
    return true;
  }
  bool RessourceElement(std::uint32_t element, std::uint8_t& genreRessource, std::uint32_t& numero) override {
    const std::uint8_t genre = brevanor::GenreAffichageCourant();
    if (genre >= SelectionsParGenre().size()) return false;
    const TypeTableauIndices& selection = SelectionsParGenre()[genre].Selection;
    for (std::uint32_t rang = 0; rang < selection.Nombre(); ++rang)
      if (selection.Element(rang + 1) == element)
        return RessourceElementSelectionneProgramme(Application, genre, rang, genreRessource, numero);
    return false;
  }
  std::uint8_t GenreRessourceVersGenreGrille(std::uint8_t genreRessource) override {
    return brevanor::GenreRessourceVersGenreGrille(genreRessource);
  }
  void DefinirEleveCourant(std::uint32_t eleve) override {
    EtatAffichageEleves().EleveCourant = eleve;
    TNetBase* base = Application.Contexte().BaseCourante();
    if (base == nullptr) return;
    if (TNetGenre* eleves = TEleve::Table(base)) (void)eleves->AllerA(eleve);
    if (TNetGenre* classes = TAccesClasses::Table(base))
      if (const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, eleve); classe != 0)
        (void)classes->AllerA(classe);
  }

 private:
  TApplicationClientServeur& Application;
  std::optional<TFenetreGrilleZoomProgramme> Fenetre;
};

}  // namespace

bool DeposerSelectionSurGrilleZoom() {
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return false;
  auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  if (application == nullptr) return false;
  TContexteDepotGrilleZoomProgramme contexte(*application);
  return DeposerSurGrilleZoom(contexte);
}

namespace {

// The shown panels of the open zoomed window, from the first.
template <class F>
void pourPanneauxAffiches(F&& f) {
  TInterfaceurAffGrilleZoom* zoom = nullptr;
  if (!TrouverInterfaceurAffGrilleZoom(zoom) || zoom == nullptr) return;
  for (int n = 1; n <= NombreGrillesZoom; ++n)
    if (TGrilleZoomAvecLabel* p = zoom->GrilleZoomAvecLabel(n); p != nullptr && p->isVisible()) f(*p);
}

}  // namespace

TFenetresFicheCours FenetresFicheCoursProgramme() {
  TFenetresFicheCours f;
  f.TypeGroupeTravail = [] { return TypeGroupeDeTravailCourant(); };
  f.GrilleZoomOuverte = [] { return FicheAffGrilleZoomOuverte(); };
  f.GrilleZoomMultiCalendriers = [] {
    std::set<std::uint32_t> calendriers;
    pourPanneauxAffiches([&](TGrilleZoomAvecLabel& p) {
      if (p.Grille != nullptr && p.Grille->Calendrier() != 0) calendriers.insert(p.Grille->Calendrier());
    });
    return calendriers.size() > 1;
  };
  f.PointSurGrilleZoom = [](int x, int y) {
    bool dessus = false;
    pourPanneauxAffiches([&](TGrilleZoomAvecLabel& p) { dessus = dessus || p.rect().contains(p.mapFromGlobal(QPoint(x, y))); });
    return dessus;
  };
  f.DeposerSurGrilleZoom = [](int liste) {
    TInterfaceurAffGrilleZoom* zoom = nullptr;
    if (!TrouverInterfaceurAffGrilleZoom(zoom) || zoom == nullptr) return false;
    const TRef<IFicheAffGrilleZoom> fiche = zoom->Fiche();
    auto* application = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                            ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
                            : nullptr;
    TLiaisonFicheCours* liaison = application != nullptr ? LiaisonFicheCoursDe(application->Contexte(), 0) : nullptr;
    TBVMListe* l = liaison != nullptr ? liaison->Fenetre().MultiListes->Liste(liste) : nullptr;
    return fiche && l != nullptr && fiche->ChangerDeRessourceSousCurseur(l->ListeInterne());
  };
  return f;
}

}  // namespace brevanor
