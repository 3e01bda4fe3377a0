#include "ui/resources/models/ListesPlanning.h"

#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/resources/models/ReglagesPlanning.h"

namespace brevanor {

namespace {

bool lpZeros(std::uint32_t& numero, std::uint8_t& genre) {
  numero = 0;
  genre = 0;
  return false;
}

bool lpDuContenu(const TContenuListe* c, std::uint8_t genreLigne, std::uint32_t position, std::uint32_t& numero,
                 std::uint8_t& genre) {
  const std::uint32_t r = c != nullptr ? c->RessourceALaPosition(position) : 0;
  if (r == 0) return lpZeros(numero, genre);
  numero = r;
  genre = genreLigne;
  return true;
}

bool lpDesRessources(const IContenuListeRessources* c, std::uint32_t position, std::uint32_t& numero,
                     std::uint8_t& genre) {
  if (c == nullptr || !c->RessourceALaPosition(position, numero, genre)) return lpZeros(numero, genre);
  return true;
}

}  // namespace

TListesPlanning::TListesPlanning(TNetBase* base, ISourcesListesPlanning& sources, const TReglagesPlanning& reglages)
    : Base(base), Sources(sources), Reglages(reglages) {}

TListesPlanning::~TListesPlanning() = default;

std::uint8_t TListesPlanning::OptionsSallesCopie(std::uint8_t o) {
  std::uint8_t options = OptSallesExtraites;
  if (o & SallesPlanningGroupes) options |= OptSallesGroupesGardes;
  if (o & SallesPlanningDesGroupes) options |= OptSallesMembresReglage;
  if (o & SallesPlanningSimples) options |= OptSallesSimples;
  return options;
}

void TListesPlanning::LibererCopiePlanning() {
  switch (Sources.GenreAffichageCourant()) {
    case AffichagePlanningProfesseurs: Professeurs.reset(); break;
    case AffichagePlanningClasses: Classes.reset(); break;
    case AffichagePlanningGroupes: Groupes.reset(); break;
    case AffichagePlanningSalles: Salles.reset(); break;
    default: break;
  }
}

void TListesPlanning::CopierListePourPlanning() {
  LibererCopiePlanning();
  switch (Sources.GenreAffichageCourant()) {
    case AffichagePlanningProfesseurs:
      if (TListeProfesseursCourante* l = ListeProfesseursCourante()) Professeurs = std::make_unique<TContenuListe>(l->Contenu);
      break;
    case AffichagePlanningClasses:
      if (const IContenuListeRessources* c = Sources.ContenuListeClasses()) Classes = c->Copier();
      break;
    case AffichagePlanningGroupes:
      if (const IContenuListeRessources* c = Sources.ContenuListeGroupes()) Groupes = c->Copier();
      break;
    case AffichagePlanningSalles:
      Salles = std::make_unique<TContenuListeSalles>(Base, Sources.SourcesListeSalles());
      RemplirListeSalles(*Salles, EtatTriSalles().CritereTri, OptionsSallesCopie(Reglages.OptionsSallesPlanning), true);
      break;
    default: break;
  }
}

std::uint32_t TListesPlanning::NombreLignesCopiePlanning() const {
  switch (Sources.GenreAffichageCourant()) {
    case AffichagePlanningProfesseurs: return Professeurs != nullptr ? Professeurs->NombreLignes() : 0;
    case AffichagePlanningClasses: return Classes != nullptr ? Classes->NombreLignes() : 0;
    case AffichagePlanningGroupes: return Groupes != nullptr ? Groupes->NombreLignes() : 0;
    case AffichagePlanningSalles: return Salles != nullptr ? Salles->Contenu.NombreLignes() : 0;
    default: return 0;
  }
}

bool TListesPlanning::RessourceCopiePlanning(std::uint32_t position, std::uint32_t& numero, std::uint8_t& genre) const {
  switch (Sources.GenreAffichageCourant()) {
    case AffichagePlanningProfesseurs:
      return lpDuContenu(Professeurs.get(), RessourcePlanningProfesseur, position, numero, genre);
    case AffichagePlanningClasses: return lpDesRessources(Classes.get(), position, numero, genre);
    case AffichagePlanningGroupes: return lpDesRessources(Groupes.get(), position, numero, genre);
    case AffichagePlanningSalles:
      return lpDuContenu(Salles != nullptr ? &Salles->Contenu : nullptr, RessourcePlanningSalle, position, numero, genre);
    default: return lpZeros(numero, genre);
  }
}

bool TListesPlanning::RessourceListeCourante(std::uint32_t position, std::uint32_t& numero, std::uint8_t& genre) const {
  switch (Sources.GenreAffichageCourant()) {
    case AffichagePlanningProfesseurs: {
      const TListeProfesseursCourante* l = ListeProfesseursCourante();
      return lpDuContenu(l != nullptr ? &l->Contenu : nullptr, RessourcePlanningProfesseur, position, numero, genre);
    }
    case AffichagePlanningClasses: return lpDesRessources(Sources.ContenuListeClasses(), position, numero, genre);
    case AffichagePlanningGroupes: return lpDesRessources(Sources.ContenuListeGroupes(), position, numero, genre);
    case AffichagePlanningSalles: {
      const TContenuListeSalles* s = Sources.ContenuListeSalles();
      return lpDuContenu(s != nullptr ? &s->Contenu : nullptr, RessourcePlanningSalle, position, numero, genre);
    }
    default: return lpZeros(numero, genre);
  }
}

}  // namespace brevanor
