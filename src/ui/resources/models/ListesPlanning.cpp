/*
 * Gives the planning windows the resource number and kind at a position of a list, from a copy
 * taken earlier or from the live contents. The display genre is asked of the sources at the start
 * of a call, so taking, reading and freeing a copy act on the genre current at that moment.
 * Teacher and room rows are resources of one fixed kind, while class and group rows carry their
 * own kind and go through IContenuListeRessources. CopierListePourPlanning has to run under a
 * genre before that genre's copy can be read. A copy made under another genre stays in memory
 * until it is freed under that genre or the object goes.
 */
#include "ui/resources/models/ListesPlanning.h"

#include <vector>

#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/resources/models/ListeGroupes.h"
#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/resources/models/ReglagesPlanning.h"

namespace brevanor {

namespace {

// Returning the false here lets a failing path be one return statement, and a caller that ignores
// the result reads zeros instead of the previous row's resource.
bool lpZeros(std::uint32_t& numero, std::uint8_t& genre) {
  numero = 0;
  genre = 0;
  return false;
}

// For contents whose row number is the resource itself: the kind comes from the caller, since such
// a row doesn't tell it. A null list and a position without a resource end the same way, with 0
// and 0.
bool lpDuContenu(const TContenuListe* c, std::uint8_t genreLigne, std::uint32_t position, std::uint32_t& numero,
                 std::uint8_t& genre) {
  const std::uint32_t r = c != nullptr ? c->RessourceALaPosition(position) : 0;
  if (r == 0) return lpZeros(numero, genre);
  numero = r;
  genre = genreLigne;
  return true;
}

// The outputs are zeroed here as well, so the result on failure doesn't depend on what the
// contents wrote before refusing.
bool lpDesRessources(const IContenuListeRessources* c, std::uint32_t position, std::uint32_t& numero,
                     std::uint8_t& genre) {
  if (c == nullptr || !c->RessourceALaPosition(position, numero, genre)) return lpZeros(numero, genre);
  return true;
}

// The rows of a list's contents as they were copied.
class lpContenuCopie final : public IContenuListeRessources {
 public:
  // A row whose Numero is 0 had no resource when it was copied. It is kept so that the rows after
  // it hold the same positions as in the source.
  struct TLigne {
    std::uint32_t Numero = 0;
    std::uint8_t Genre = 0;
  };
  explicit lpContenuCopie(std::vector<TLigne> lignes) : Lignes(std::move(lignes)) {}
  std::uint32_t NombreLignes() const override { return static_cast<std::uint32_t>(Lignes.size()); }
  // Positions start at 1: with three rows, 3 reads Lignes[2], and 0 and 4 are refused. The lower
  // bound is tested first because position is unsigned and 0 - 1 would wrap to a huge index.
  bool RessourceALaPosition(std::uint32_t position, std::uint32_t& numero, std::uint8_t& genre) const override {
    if (position < 1 || position > Lignes.size() || Lignes[position - 1].Numero == 0) return lpZeros(numero, genre);
    numero = Lignes[position - 1].Numero;
    genre = Lignes[position - 1].Genre;
    return true;
  }
  std::unique_ptr<IContenuListeRessources> Copier() const override { return std::make_unique<lpContenuCopie>(Lignes); }

 private:
  std::vector<TLigne> Lignes;
};

// Freezes contents through their interface, which serves classes and groups alike. The rows start
// as zeros and a refused position is still counted, so a level row in second place leaves {0, 0}
// at index 1 and the third row stays third.
std::unique_ptr<IContenuListeRessources> lpCopier(const IContenuListeRessources& contenu) {
  std::vector<lpContenuCopie::TLigne> lignes(contenu.NombreLignes());
  for (std::uint32_t p = 1; p <= lignes.size(); ++p)
    (void)contenu.RessourceALaPosition(p, lignes[p - 1].Numero, lignes[p - 1].Genre);
  return std::make_unique<lpContenuCopie>(std::move(lignes));
}

}  // namespace

// Counts the rows without a resource too, so a position within the count can still be refused
// below.
std::uint32_t TContenuRessourcesClasses::NombreLignes() const { return Contenu.Contenu.NombreLignes(); }
bool TContenuRessourcesClasses::RessourceALaPosition(std::uint32_t position, std::uint32_t& numero,
                                                     std::uint8_t& genre) const {
  const std::uint32_t element = Contenu.Contenu.RessourceALaPosition(position);
  if (element == 0) return lpZeros(numero, genre);
  // The element names a row of the list, not a class, so it has to be resolved to the row's value
  // before a number can be given. A part's row gives the part itself, not the class it belongs to.
  const TLigneValeurClasse ligne = Contenu.Genre.LigneValeur(element);
  if (ligne.Genre == LigneClasse && ligne.Classe != 0) {
    numero = ligne.Classe;
    genre = GenreClasse;
    return true;
  }
  if (ligne.Genre == LignePartie && ligne.Partie != 0) {
    numero = ligne.Partie;
    genre = GenrePartieDeClasse;
    return true;
  }
  return lpZeros(numero, genre);
}
std::unique_ptr<IContenuListeRessources> TContenuRessourcesClasses::Copier() const { return lpCopier(*this); }

std::uint32_t TContenuRessourcesGroupes::NombreLignes() const { return Contenu.Contenu.NombreLignes(); }
bool TContenuRessourcesGroupes::RessourceALaPosition(std::uint32_t position, std::uint32_t& numero,
                                                     std::uint8_t& genre) const {
  const std::uint32_t element = Contenu.Contenu.RessourceALaPosition(position);
  if (element == 0) return lpZeros(numero, genre);
  const TLigneValeurGroupe ligne = Contenu.Genre.LigneValeur(element);
  // Turns a zero number into a refusal, so that the cases below need only name the field and the
  // kind to give.
  const auto ressource = [&](std::uint32_t n, std::uint8_t g) {
    if (n == 0) return lpZeros(numero, genre);
    numero = n;
    genre = g;
    return true;
  };
  // A component row under a group gives its own class or part, not the group above it. Other row
  // kinds are refused.
  switch (ligne.Genre) {
    case LigneGroupe: return ressource(ligne.Groupe, GenreGroupe);
    case LigneComposanteClasse: return ressource(ligne.Classe, GenreClasse);
    case LigneComposantePartie: return ressource(ligne.Partie, GenrePartieDeClasse);
    default: return lpZeros(numero, genre);
  }
}
std::unique_ptr<IContenuListeRessources> TContenuRessourcesGroupes::Copier() const { return lpCopier(*this); }

// Sources and settings are kept by reference and read again by later calls: both must outlive this
// object, and a changed room option takes effect at the next copy.
TListesPlanning::TListesPlanning(TNetBase* base, ISourcesListesPlanning& sources, const TReglagesPlanning& reglages)
    : Base(base), Sources(sources), Reglages(reglages) {}

TListesPlanning::~TListesPlanning() = default;

// The source is fixed to the extracted rooms and the planning's options only add to it: groups and
// simple rooms together give 8 + 64 + 128 = 200. Without 64, the fill takes out the group rows
// that are not extracted themselves.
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

// The old copy is freed before the source is looked at, so a genre whose source is null ends with
// no copy rather than a stale one.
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
      // Room contents can't be copied, so a new list is filled from the base. Its rows follow the
      // extraction marks and the planning's options and may differ from those of the live room
      // list; only the sort column is shared with it.
      Salles = std::make_unique<TContenuListeSalles>(Base, Sources.SourcesListeSalles());
      RemplirListeSalles(*Salles, EtatTriSalles().CritereTri, OptionsSallesCopie(Reglages.OptionsSallesPlanning), true);
      break;
    default: break;
  }
}

// The count includes rows without a resource: a loop from 1 to this number must still test the
// result of RessourceCopiePlanning.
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
      // The rows sit inside the room list object, so the pointer is tested before the address of
      // its member is taken.
      return lpDuContenu(Salles != nullptr ? &Salles->Contenu : nullptr, RessourcePlanningSalle, position, numero, genre);
    default: return lpZeros(numero, genre);
  }
}

// Reads the displays' contents as they are at the call, without touching the copies. The same
// position can give another resource than RessourceCopiePlanning once the live list has been
// sorted or filled again.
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
