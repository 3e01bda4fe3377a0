/*
 * Holds the state of the dialog that extracts teachers, classes, rooms or groups, together with
 * the rules for its layout and colours. The constructor loads the lists from the base, derives the
 * layout from them and sizes two week grids; strokes then paint flags into those grids. Criteres
 * gathers the grids and the ticked rows into one self-contained set of criteria. While the dialog
 * lives it replaces the brush and the context of the shared session, and the destructor puts them
 * back. TEmploiDuTempsSimpleBase separately answers the flags of a resource's own week, computed
 * on first request and then kept.
 */
#include "ui/coursedialogs/extractions/models/ExtractionRessourcesDialogue.h"

#include <algorithm>
#include <map>

#include "core/services/Qo.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "kernel/Traduire.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Familles.h"
#include "model/reference/Sites.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"

namespace brevanor {

namespace {

// The family kind of the genre's families (teachers 2, classes 4; none for the others).
std::uint8_t extrGenreFamille(std::uint8_t genre) {
  return genre == ExtractionProfesseurs ? 2 : genre == ExtractionClasses ? 4 : 0;
}


bool extrSitesGeres(TNetBase* base) {
  // A base without a context or without an information record counts as not managing sites.
  if (base == nullptr || base->Contexte() == nullptr) return false;
  const TypeInfosBase* infos = InfosBases(*base->Contexte(), base->GetNumero());
  return infos != nullptr && LireChamp<ChampModeChangementSite>(*infos) != 0;
}

}  // namespace

int CurseurPinceauExtraction(std::uint32_t pinceau) {
  // Any value other than the occupied and unavailable brushes gets the free brush's cursor.
  return pinceau == PinceauOccupe ? CurseurPinceauOccupe
         : pinceau == PinceauIndisponible ? CurseurPinceauIndisponible
                                          : CurseurPinceauLibre;
}

TDispositionExtractionRessources DispositionExtractionRessources(std::uint8_t genre, bool famillesExistent,
                                                                 std::uint32_t nombreDisciplines, bool sitesGeres) {
  TDispositionExtractionRessources d;
  switch (genre) {
    case ExtractionProfesseurs:
      d.Familles = famillesExistent;
      // A single discipline would leave nothing to choose between, so the panel needs at least
      // two.
      d.Parametres = nombreDisciplines > 1;
      d.CleTitre = "FicExtRessourceExtProfesseurs";
      d.CleDepuisListe = "FicExtRessourceProfesseurs";
      d.CleParametres = "FicExtRessourceDisciplines";
      d.CleParametresPar = "FicExtRessourceParDisciplines";
      break;
    case ExtractionClasses:
      d.Familles = famillesExistent;
      d.CleTitre = "FicExtRessourceExtClasses";
      d.CleDepuisListe = "FicExtRessourceClasses";
      break;
    case ExtractionSalles:
      d.Parametres = sitesGeres;
      d.CleTitre = "FicExtRessourceExtSalles";
      d.CleDepuisListe = "FicExtRessourceSalles";
      d.CleParametres = "FicExtRessourceSites";
      d.CleParametresPar = "FicExtRessourceParSites";
      break;
    default:
      d.CleTitre = "FicExtRessourceExtGroupes";
      d.CleDepuisListe = "FicExtRessourceGroupes";
      break;
  }
  // These two depend on the genre alone, whereas Familles and Parametres also need data to show.
  // Classes are thus active for parameters without ever getting that panel.
  d.FamillesActives = genre == ExtractionProfesseurs || genre == ExtractionClasses;
  d.ParametresActives = d.FamillesActives || genre == ExtractionSalles;
  // The width follows the panels really shown: teachers with families and three disciplines count
  // 2, while with one discipline and no family they count 0.
  const int panneaux = (d.Familles ? 1 : 0) + (d.Parametres ? 1 : 0);
  d.LargeurClient = panneaux == 2   ? LargeurExtractionDeuxPanneaux
                    : panneaux == 1 ? LargeurExtractionUnPanneau
                                    : LargeurExtractionSansPanneau;
  return d;
}

std::uint32_t CouleurMoitieExtraction(std::uint32_t cellule, bool couleursAlternatives, std::uint32_t couleurGrille) {
  // The order of the tests is the priority when a cell carries several flags: unavailable, then
  // free, then occupied. Colours are written blue-green-red, so 0xFF0000 is blue and 0x660000 a
  // darker blue.
  if ((cellule & PinceauIndisponible) != 0) return 0x0000FF;  // red
  if ((cellule & PinceauLibre) != 0) return 0xFFFF00;         // aqua
  if ((cellule & PinceauOccupe) != 0) return couleursAlternatives ? 0x660000 : 0xFF0000;
  return couleurGrille;
}

// --- The resources' own week

struct TEmploiDuTempsSimpleBase::TDonnees {
  TNetBase* Base = nullptr;
  // Created at the first week that has to be computed, then shared by the following ones.
  std::unique_ptr<TSourceCoursBase> Source;
  std::array<TMotSemaines, 3> Frequences{};
  std::uint32_t Places = 0;
  // Weeks already computed, by genre and resource. Entries are never dropped or recomputed, so a
  // change made in the base afterwards is not seen through the same object.
  std::map<std::pair<std::uint8_t, std::uint32_t>, TypeSimpleZOKRessource> Semaines;
};

TEmploiDuTempsSimpleBase::TEmploiDuTempsSimpleBase(TNetBase* base) : Donnees(std::make_unique<TDonnees>()) {
  Donnees->Base = base;
  // Leaving here keeps Places at 0, and DrapeauxPlace then answers 0 for every place.
  if (base == nullptr) return;
  const TGrilleSemaine grille = GrilleDeBase(base);
  for (std::size_t i = 0; i < 3; ++i) Donnees->Frequences[i] = MotDe(grille.DomainesFrequences[i]);
  // Places number the whole week: 5 days of 10 steps give 50, numbered 0 to 49.
  Donnees->Places = grille.NombreJours * grille.PasParJour;
}

TEmploiDuTempsSimpleBase::~TEmploiDuTempsSimpleBase() = default;

std::uint32_t TEmploiDuTempsSimpleBase::DrapeauxPlace(std::uint8_t genre, std::uint32_t ressource, std::uint32_t place) {
  TDonnees& d = *Donnees;
  if (d.Base == nullptr || place >= d.Places) return 0;
  auto it = d.Semaines.find({genre, ressource});
  // The week is computed once per resource, since a grid asks for its places one by one.
  if (it == d.Semaines.end()) {
    if (!d.Source) d.Source = std::make_unique<TSourceCoursBase>(d.Base);
    TypeZOKRessource semaine;
    RemplirSemaineSimple(*d.Source, d.Source.get(), d.Frequences, d.Places, genre, ressource, false,
                         MotDe(TypeDomaineHebdomadaire::AnneeEntiere()), false, semaine);
    // Just the first week of the result is kept; it is moved because the local array is discarded
    // right after.
    it = d.Semaines.emplace(std::make_pair(genre, ressource), std::move(semaine[0])).first;
  }
  // The week's own length is tested as well, as it is not bound to equal Places. The mask removes
  // whatever is not an indicator flag.
  return place < it->second.size() ? it->second[place] & MasqueIndicateursCase : 0;
}

// --- The dialog

TExtractionRessourcesDialogue::TExtractionRessourcesDialogue(TNetBase* base, std::uint8_t genre,
                                                             TContexteDialoguesCours& session, bool parmiExtraits)
    : ParmiExtraits(parmiExtraits),
      BaseDialogue(base),
      GenreDialogue(genre == ExtractionGroupes || genre == ExtractionClasses || genre == ExtractionSalles
                        ? genre
                        : std::uint8_t{ExtractionProfesseurs}),
      Session(session),
      PinceauGarde(session.OutilDisponibilites),
      ContexteGarde(session.ContexteFicheCours) {
  // The initialisers above have already saved the session's values, so they can be overwritten
  // here; the destructor restores them.
  Session.OutilDisponibilites = PinceauCourant;
  Session.ContexteFicheCours = ContexteFicheExtraction;
  // Uses GenreDialogue and not the parameter: an unknown genre has been turned into teachers by
  // then.
  const std::uint8_t genreFamille = extrGenreFamille(GenreDialogue);
  if (base != nullptr) {
    const TGrilleSemaine grille = GrilleDeBase(base);
    // The columns are limited to the smaller of the two day counts, so no column lies beyond the
    // days of the grid.
    NombreColonnes = std::min(grille.NombreJours, NombreJoursOuvres(grille, 7));
    PasParJour = grille.PasParJour;
    if (genreFamille != 0)
      for (const std::uint32_t f : FamillesDeGenre(base, genreFamille)) ListeFamilles.push_back({f, NomFamille(base, f), {}});
    if (GenreDialogue == ExtractionProfesseurs)
      (void)TDiscipline::PourChaque(base, 3, [&](std::uint32_t n, const TypeDiscipline& d) {
        std::string nom = LireTexteCourt(&d.Nom);
        // A discipline without a name gets a translated label, otherwise its row would be blank.
        if (nom.empty()) nom = TraduireOuCle("FicExtRessourceAucune");
        ListeParametres.push_back({n, nom, LireTexteCourt(&d.Libelle)});
        return false;
      });
    else if (GenreDialogue == ExtractionSalles)
      (void)TSite::PourChaqueSite(base, 3, [&](std::uint32_t n, const TypeSite& s) {
        ListeParametres.push_back({n, LireTexteCourt(&s.Nom), {}});
        return false;
      });
  }
  // ListeParametres holds sites for rooms, so its size counts as disciplines for teachers only.
  const std::uint32_t disciplines =
      GenreDialogue == ExtractionProfesseurs ? static_cast<std::uint32_t>(ListeParametres.size()) : 0;
  // Has to follow the loading of the lists, whose content decides which panels exist.
  DispositionDialogue =
      DispositionExtractionRessources(GenreDialogue, !ListeFamilles.empty(), disciplines, extrSitesGeres(base));
  // Each half is stored column by column: with 10 steps a day, column 2 and row 3 are at 2 * 10 +
  // 3 = 23. Cellule and Peindre rely on this same formula.
  for (auto& m : Moities) m.assign(static_cast<std::size_t>(NombreColonnes) * PasParJour, 0);
}

TExtractionRessourcesDialogue::~TExtractionRessourcesDialogue() {
  Session.OutilDisponibilites = PinceauGarde;
  Session.ContexteFicheCours = ContexteGarde;
}

std::uint32_t TExtractionRessourcesDialogue::Cellule(int semaine, const TCoordonneeGrille& c) const {
  // Outside the grid the answer is 0, the same as for a cell without flags.
  if (semaine < 0 || semaine > 1 || c.X < 0 || c.Y < 0 || static_cast<std::uint32_t>(c.X) >= NombreColonnes ||
      static_cast<std::uint32_t>(c.Y) >= PasParJour)
    return 0;
  return Moities[static_cast<std::size_t>(semaine)][static_cast<std::size_t>(c.X) * PasParJour + static_cast<std::size_t>(c.Y)];
}

bool TExtractionRessourcesDialogue::GrillePeinte() const {
  return std::any_of(Moities.begin(), Moities.end(), [](const std::vector<std::uint32_t>& m) {
    return std::any_of(m.begin(), m.end(), [](std::uint32_t c) { return (c & PinceauxExtraction) != 0; });
  });
}

bool TExtractionRessourcesDialogue::ActionnerPinceau(std::uint32_t pinceau) {
  // True means that the grids were erased and have to be redrawn. An unknown brush changes
  // nothing, and switching to another brush keeps what is painted.
  if (pinceau != PinceauLibre && pinceau != PinceauOccupe && pinceau != PinceauIndisponible) return false;
  if (Enfonce && pinceau == PinceauCourant) {
    // The pressed brush released: everything painted is erased.
    Enfonce = false;
    Trait = false;
    for (auto& m : Moities) std::fill(m.begin(), m.end(), 0u);
    return true;
  }
  Enfonce = true;
  PinceauCourant = pinceau;
  // Kept equal to PinceauCourant so that the session's users see the brush chosen here.
  Session.OutilDisponibilites = pinceau;
  return false;
}

void TExtractionRessourcesDialogue::ChoisirSemaines(std::uint8_t semaines) {
  // An unknown value is ignored and the previous choice of weeks stays.
  if (semaines <= PeindreDeuxSemaines) Semaines = semaines;
}

bool TExtractionRessourcesDialogue::Appuyer(const TCoordonneeGrille& c) {
  if (c.X < 0 || c.Y < 0 || static_cast<std::uint32_t>(c.X) >= NombreColonnes ||
      static_cast<std::uint32_t>(c.Y) >= PasParJour)
    return false;
  Ancre = Courante = c;
  // Taken before the first cell is painted: Deplacer starts again from this copy at each move.
  Copie = Moities;
  // Each painted half erases when it holds exactly the brush's flag.
  for (int s = 0; s < 2; ++s)
    Effacer[static_cast<std::size_t>(s)] = (Cellule(s, c) & PinceauxExtraction) == PinceauCourant;
  // Paint or erase has just been settled per half, from cells the stroke has not touched yet. The
  // same stroke can therefore erase in one week and paint in the other.
  Trait = true;
  Peindre(BlocEntre(Ancre, Ancre));
  return true;
}

std::optional<TBlocGrille> TExtractionRessourcesDialogue::Deplacer(const TCoordonneeGrille& c) {
  if (!Trait) return std::nullopt;
  // A pointer leaving the grid is brought back to its edge: with 5 columns, column 9 becomes 4.
  // The stroke thus reaches the border, and the zone given to Peindre stays within the vectors.
  const TCoordonneeGrille borne{std::clamp<std::int32_t>(c.X, 0, static_cast<std::int32_t>(NombreColonnes) - 1),
                                std::clamp<std::int32_t>(c.Y, 0, static_cast<std::int32_t>(PasParJour) - 1)};
  // Compared after clamping, so movements outside the grid that end on the same edge cell cost no
  // redraw.
  if (borne == Courante) return std::nullopt;
  const TBlocGrille ancien = BlocEntre(Ancre, Courante);
  Courante = borne;
  // The grids are restored before painting, so cells that a shrinking rectangle leaves get their
  // former content back. This is also why the old rectangle belongs to the zone to redraw.
  Moities = Copie;
  const TBlocGrille nouveau = BlocEntre(Ancre, Courante);
  Peindre(nouveau);
  return UnionBlocs(ancien, nouveau);
}

void TExtractionRessourcesDialogue::Relacher() { Trait = false; }

// Does no bounds check of its own: the zone must lie inside the grid, which Appuyer ensures by
// refusing and Deplacer by clamping.
void TExtractionRessourcesDialogue::Peindre(const TBlocGrille& zone) {
  for (std::size_t s = 0; s < 2; ++s) {
    // Index 0 is week A and index 1 week B; the half that is not chosen is left alone.
    if ((s == 0 && Semaines == PeindreSemaineB) || (s == 1 && Semaines == PeindreSemaineA)) continue;
    for (std::int32_t x = zone.Left; x <= zone.Right; ++x)
      for (std::int32_t y = zone.Top; y <= zone.Bottom; ++y) {
        std::uint32_t& cellule = Moities[s][static_cast<std::size_t>(x) * PasParJour + static_cast<std::size_t>(y)];
        // Erasing removes the current brush's flag and no other. Painting first clears the cell
        // flags, so the new brush replaces the earlier one instead of being added to it.
        cellule = Effacer[s] ? cellule & ~PinceauCourant : (cellule & ~DrapeauxCelluleExtraction) | PinceauCourant;
      }
  }
}

void TExtractionRessourcesDialogue::ChoisirFamille(int rang) {
  // Ticks belong to the previous family's rows, so they go before the rank is checked. A rank
  // outside the list, such as -1, therefore ends with no family and no rows.
  Rubriques_.clear();
  ListeRubriques.clear();
  Famille = 0;
  if (rang < 0 || static_cast<std::size_t>(rang) >= ListeFamilles.size()) return;
  // The rank counts from 0 in the list, but PositionnerFamille is given it counted from 1.
  Famille = ListeFamilles[static_cast<std::size_t>(rang)].Numero;
  (void)PositionnerFamille(BaseDialogue, static_cast<std::uint32_t>(rang) + 1, extrGenreFamille(GenreDialogue));
  TNetGenre* table = TableSousFamille(BaseDialogue);
  for (const std::uint32_t n : SousFamillesDeFamille(BaseDialogue, Famille)) {
    TypeSousFamille sf;
    // A sub-family that cannot be read still gets its row, with an empty name, so the row can be
    // ticked by its number.
    const bool lu = table != nullptr && TypeQo::LireArticle(table->Curseur(), n, &sf) != 0;
    ListeRubriques.push_back({n, lu ? LireTexteCourt(&sf.Nom) : std::string(), {}});
  }
}

namespace {

bool extrBasculer(const std::vector<TElementExtraction>& liste, TEnsembleNumeros& ensemble, std::size_t ligne) {
  if (ligne >= liste.size()) return false;
  const std::uint32_t n = liste[ligne].Numero;
  // Toggles in one step: erase answers 0 when the number was absent, and it is then inserted. The
  // sets hold record numbers, not rows, which is what Criteres needs.
  if (ensemble.erase(n) == 0) ensemble.insert(n);
  return true;
}

bool extrCoche(const std::vector<TElementExtraction>& liste, const TEnsembleNumeros& ensemble, std::size_t ligne) {
  // A row past the end counts as not ticked.
  return ligne < liste.size() && ensemble.count(liste[ligne].Numero) != 0;
}

}  // namespace

bool TExtractionRessourcesDialogue::BasculerRubrique(std::size_t ligne) {
  return extrBasculer(ListeRubriques, Rubriques_, ligne);
}
bool TExtractionRessourcesDialogue::BasculerParametre(std::size_t ligne) {
  return extrBasculer(ListeParametres, Parametres_, ligne);
}
bool TExtractionRessourcesDialogue::RubriqueCochee(std::size_t ligne) const {
  return extrCoche(ListeRubriques, Rubriques_, ligne);
}
bool TExtractionRessourcesDialogue::ParametreCoche(std::size_t ligne) const {
  return extrCoche(ListeParametres, Parametres_, ligne);
}

TCriteresExtractionRessources TExtractionRessourcesDialogue::Criteres(std::uint8_t action) const {
  TCriteresExtractionRessources c;
  c.Genre = GenreDialogue;
  // Actions 0 to 2 are passed on as the mode, and anything above falls back to 0.
  c.Mode = action <= 2 ? action : 0;
  c.ParmiExtraits = ParmiExtraits;
  c.Grilles = Moities;
  const bool familles = GenreDialogue == ExtractionProfesseurs || GenreDialogue == ExtractionClasses;
  // A filter is active only if something is ticked, so an empty selection means no restriction
  // rather than no result.
  c.FiltreRubriques = familles && Famille != 0 && !Rubriques_.empty();
  // Parametres_ serves two purposes, disciplines for teachers and sites for rooms; the genre
  // decides which filter receives it.
  c.FiltreDisciplines = GenreDialogue == ExtractionProfesseurs && !Parametres_.empty();
  c.FiltreSites = GenreDialogue == ExtractionSalles && !Parametres_.empty();
  if (c.FiltreDisciplines) c.Disciplines = Parametres_;
  if (c.FiltreSites) c.Sites = Parametres_;
  if (c.FiltreRubriques) {
    TNetBase* base = BaseDialogue;
    const std::uint32_t famille = Famille;
    // The family and the ticks are copied into the function, so the criteria do not depend on the
    // dialog and later ticks do not alter them. The base is held by pointer and must outlive them.
    const TEnsembleNumeros rubriques = Rubriques_;
    c.AUneRubriqueChoisie = [base, famille, rubriques](std::uint8_t, std::uint32_t ressource) {
      TypeRelationFamille r;
      const std::uint32_t relation = ChercherRelationFamille(base, famille, ressource);
      // A resource passes when it has a relation to the family, that relation can be read and its
      // sub-family is ticked; a resource without a relation is left out.
      return relation != 0 && LireRelationFamille(base, relation, r) && rubriques.count(r.SousFamille) != 0;
    };
  }
  return c;
}

}  // namespace brevanor
