/*
 * Gathers what a course card can show into one sorted table, reduces it to what fits the context,
 * turns its items into texts and works out where the lines go. RemplirContenuCours collects kind
 * by kind, adds through ElementContenu and Ajouter, then replaces or removes items and returns a
 * line count. The drawing side then consumes the table: TParcoursChoix::Suivant and
 * SuivantDansOrdre take out each item they return, so a filled table serves for one pass. An empty
 * text means that there is nothing to draw. The layout functions at the end are plain arithmetic
 * on rectangles and share no state with the table.
 */
#include "ui/grid/models/ContenuCartes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/courses/ServicesClasses.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/reference/EtiquetteCours.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "kernel/Traduire.h"
#include "netbase/NetBase.h"
#include "ui/resources/courses/models/ListeCoursTextes.h"

namespace brevanor {

namespace {

// Content kind to the collector's list, by content kind.
constexpr std::array<std::uint8_t, NombreGenresContenu> contenuVersListe{ECMatieres,     ECProfesseurs, ECClassesEtParties,
                                                                         ECGroupes,      ECSalles,      ECSites,
                                                                         ECPonderations, ECAlternances, ECLibellesCours};

// The visiting order: kind, subtype, sort key; equal keys keep their arrival.
bool contenuAvant(const TElementContenu& a, const TElementContenu& b) {
  // Items of one kind sit together, which Element(genre, n) turns into a stable numbering. Ajouter
  // searches with this same order, so the table must stay sorted by it.
  if (a.Genre != b.Genre) return a.Genre < b.Genre;
  if (a.SousGenre != b.SousGenre) return a.SousGenre < b.SousGenre;
  return a.Cle < b.Cle;
}

// An item's table and its ordering index.
TNetGenre* contenuTable(TNetBase* base, std::uint8_t genre, std::uint8_t sousGenre, std::int32_t& index) {
  // The index is an output as well: most tables are ordered by index 3, weightings by 4, and
  // course labels by 0, which ElementContenu treats as the record order.
  index = 3;
  switch (genre) {
    case ContenuMatiere: return TMatiere::Table(base);
    case ContenuProfesseurs:
    case ContenuClasses:
    case ContenuGroupes:
    case ContenuSalles: return TableRessources(base, sousGenre);
    case ContenuSite: return TSite::Table(base);
    case ContenuPonderation: index = 4; return TPonderation::Table(base);
    case ContenuAlternance: return TAlternance::Table(base);
    default: index = 0; return TableLibelleCours(base);
  }
}

std::uint8_t contenuSousGenre(std::uint8_t genre) {
  switch (genre) {
    case ContenuProfesseurs: return GenreProfesseur;
    case ContenuGroupes: return GenreGroupe;
    case ContenuSalles: return GenreSalle;
    default: return 0;
  }
}

// Whether the kind repeats the strip's own resource kind.
bool contenuRessourceDeLaJournee(std::uint8_t genre, std::uint8_t genreJournee) {
  switch (genreJournee) {
    case GenreProfesseur: return genre == ContenuProfesseurs;
    case GenreGroupe: return genre == ContenuClasses || genre == ContenuGroupes;
    case GenreSalle: return genre == ContenuSalles;
    default: return genre == ContenuClasses;  // a class, a class part or a pupil
  }
}

// A pupil takes precedence over the strip's resource: when Eleve is set, neither Ressource nor
// GenreJournee reaches the collector.
void contenuCollecter(const TDemandeContenu& d, std::uint8_t liste, TypeElementsDesCours& e) {
  if (d.Eleve != 0)
    CollecterElementsDeLEleve(d.Base, d.Eleve, liste, d.Cours, e, d.Semaines);
  else
    CollecterElementsDesCours(d.Base, liste, d.Cours, d.Ressource, true, e, d.Semaines, d.GenreJournee);
}

// Leaves exactly one item of the kind. The old items go first, since Ajouter would otherwise place
// the new one among them or refuse it as a duplicate.
void contenuRemplacer(TTableContenuBloc& table, TNetBase* base, std::uint8_t genre, std::uint32_t element) {
  table.Supprimer(genre);
  (void)table.Ajouter(ElementContenu(base, genre, contenuSousGenre(genre), element));  // the table was emptied
}

}  // namespace

// A kind out of range falls back to the course labels instead of reading past the array.
std::uint8_t ListeCollecteurDuContenu(std::uint8_t genre) {
  return genre < NombreGenresContenu ? contenuVersListe[genre] : ECLibellesCours;
}

// The inverse of ListeCollecteurDuContenu. The loop stops before the last kind because the
// fallback already covers it, together with any list that has no kind of its own.
std::uint8_t GenreContenuDeListe(std::uint8_t liste) {
  for (std::uint8_t g = 0; g + 1 < NombreGenresContenu; ++g)
    if (contenuVersListe[g] == liste) return g;
  return ContenuLibelleCours;
}

// ---- The table

bool TTableContenuBloc::Ajouter(const TElementContenu& element) {
  // Identity is kind, subtype and number; the key plays no part. The same number may thus appear
  // twice under different subtypes, such as a class and a class part.
  for (const TElementContenu& e : Elements)
    if (e.Genre == element.Genre && e.SousGenre == element.SousGenre && e.Element == element.Element) return false;
  // The upper bound puts a new item after those with an equal key, which is what keeps the order
  // of arrival.
  const auto place = std::upper_bound(Elements.begin(), Elements.end(), element, contenuAvant);
  Elements.insert(place, element);
  // An insertion shifts the later items, so the cursor could point at another one. It also
  // invalidates pointers obtained earlier from Element or Courant.
  IndiceCourant = -1;
  return true;
}

int TTableContenuBloc::Nombre(std::uint8_t genre) const {
  return static_cast<int>(
      std::count_if(Elements.begin(), Elements.end(), [genre](const TElementContenu& e) { return e.Genre == genre; }));
}

// Counts from 1 within the kind and returns null past the last item, so callers can loop on i = 1,
// 2, ... until null without asking for the count. The pointer is into the table and holds only
// until the next change to it.
const TElementContenu* TTableContenuBloc::Element(std::uint8_t genre, int n) const {
  if (n < 1) return nullptr;
  for (const TElementContenu& e : Elements)
    if (e.Genre == genre && --n == 0) return &e;
  return nullptr;
}

// Places the cursor on the nth item of a kind, or clears it when there is none, so a failed move
// never leaves the former item current.
bool TTableContenuBloc::Aller(std::uint8_t genre, int n) {
  const TElementContenu* e = Element(genre, n);
  IndiceCourant = e != nullptr ? static_cast<int>(e - Elements.data()) : -1;
  return e != nullptr;
}

const TElementContenu* TTableContenuBloc::Courant() const {
  return IndiceCourant >= 0 && IndiceCourant < NombreTotal() ? &Elements[static_cast<std::size_t>(IndiceCourant)]
                                                              : nullptr;
}

// The cursor is cleared, not moved to the next item: Aller must be called again before another
// removal.
bool TTableContenuBloc::SupprimerCourant() {
  if (Courant() == nullptr) return false;
  Elements.erase(Elements.begin() + IndiceCourant);
  IndiceCourant = -1;
  return true;
}

// A failed removal leaves the table and the cursor untouched; a successful one clears the cursor,
// since later items move down by one.
bool TTableContenuBloc::Retirer(std::uint8_t genre, std::uint8_t sousGenre, std::uint32_t element) {
  const auto it = std::find_if(Elements.begin(), Elements.end(), [&](const TElementContenu& e) {
    return e.Genre == genre && e.SousGenre == sousGenre && e.Element == element;
  });
  if (it == Elements.end()) return false;
  Elements.erase(it);
  IndiceCourant = -1;
  return true;
}

void TTableContenuBloc::Supprimer(std::uint8_t genre) {
  std::erase_if(Elements, [genre](const TElementContenu& e) { return e.Genre == genre; });
  IndiceCourant = -1;
}

void TTableContenuBloc::Vider() {
  Elements.clear();
  IndiceCourant = -1;
}

// ---- The filling

TElementContenu ElementContenu(TNetBase* base, std::uint8_t genre, std::uint8_t sousGenre, std::uint32_t element) {
  TElementContenu e;
  e.Genre = genre;
  e.SousGenre = sousGenre;
  e.Element = element;
  // This call also sets e.Index, so it has to come before the key is computed.
  TNetGenre* table = contenuTable(base, genre, sousGenre, e.Index);
  e.Table = table;
  if (genre == ContenuLibelleCours) e.Index = 0;
  // The item is returned even without a table, a number or an existing record; it then keeps its
  // default key. Number 0 is a legitimate item here: the named gathering of classes uses it.
  if (table == nullptr || element == 0 || genre == ContenuLibelleCours) return e;
  void* qo = table->TableEnregistrements();
  if (qo == nullptr || !TypeQo::Existe(qo, element)) return e;
  // A table without that index keeps the record order.
  if (TypeQo::Etat(qo)->NombreIndex <= e.Index) e.Index = 0;
  // The key is the record's position in the chosen index, so comparing keys gives that index's
  // order without reading any name. With index 0 the number itself is the key.
  e.Cle = e.Index == 0 ? element : TypeQo::PositionDeArticle(qo, element, e.Index);
  return e;
}

void AjouterElementsCollectes(TTableContenuBloc& table, TNetBase* base, const TypeElementsDesCours& elements,
                              std::uint8_t genre) {
  // Resources all take the kind passed in and keep their own kind as subtype. A collection for
  // ContenuClasses can therefore bring classes, class parts and groups, all stored under
  // ContenuClasses.
  for (std::uint8_t g = 0; g < NombreGenresRessources; ++g)
    for (const std::uint32_t n : elements.RessourcesParGenre[g]) (void)table.Ajouter(ElementContenu(base, genre, g, n));
  const std::pair<std::uint8_t, const TEnsembleNumeros*> listes[] = {
      {ECMatieres, &elements.Matieres}, {ECPonderations, &elements.Ponderations}, {ECAlternances, &elements.Alternances},
      {ECSites, &elements.Sites},       {ECLibellesCours, &elements.LibellesCours}};
  // These lists find their kind from the list itself, not from the genre parameter, and have
  // subtype 0.
  for (const auto& [liste, numeros] : listes)
    for (const std::uint32_t n : *numeros)
      (void)table.Ajouter(ElementContenu(base, GenreContenuDeListe(liste), 0, n));  // a duplicate is dropped
}

// A weighting that does not exist counts as neutral, so it is hidden like a value of 1. The
// tolerance absorbs floating-point rounding.
bool PonderationNeutre(TNetBase* base, std::uint32_t ponderation) {
  if (!TPonderation::Existe(base, ponderation)) return true;
  return std::fabs(TPonderation::GetValeur(base, ponderation) - 1.0) < 1e-9;
}

bool ChoixAfficheContenu(const std::vector<TChoixContenu>& choix, std::uint8_t genre, bool toujoursPonderations,
                         bool ponderationNeutre) {
  // A kind absent from the choices is not shown, whatever the table holds.
  const auto it = std::find_if(choix.begin(), choix.end(), [genre](const TChoixContenu& c) { return c.Genre == genre; });
  if (it == choix.end()) return false;
  return genre != ContenuPonderation || !it->Affiche || toujoursPonderations || !ponderationNeutre;
}

bool ChoixAfficheTable(const TTableContenuBloc& table, TNetBase* base, const std::vector<TChoixContenu>& choix,
                       std::uint8_t genre, bool toujoursPonderations) {
  // Only the first weighting is examined, and having none counts as neutral. Outside the
  // single-information mode, RemplirContenuCours has already brought the weightings down to one at
  // most.
  const TElementContenu* ponderation = table.Element(ContenuPonderation, 1);
  return ChoixAfficheContenu(choix, genre, toujoursPonderations,
                             ponderation == nullptr || PonderationNeutre(base, ponderation->Element));
}

// Returns the number of lines, or 0 when the base is missing or the course cannot be read. The
// table is not emptied here: items already in it are kept and counted, so the caller must pass it
// empty for a fresh card.
int RemplirContenuCours(TTableContenuBloc& table, const TDemandeContenu& d, TResultatContenu& resultat) {
  resultat.NomRegroupement.clear();
  TypeCours cours;
  if (d.Base == nullptr || !TCours::Lire(d.Base, d.Cours, cours)) return 0;
  TPositionGardee gardeCours(TCours::Table(d.Base));
  for (std::uint8_t genre = 0; genre < NombreGenresContenu; ++genre) {
    if (genre == ContenuSite && !d.UtiliseSites) continue;
    if (genre == ContenuAlternance &&
        (d.ContexteGrille == ContenuGrilleSemaine || d.ContexteGrille == ContenuPlanningHebdomadaire))
      continue;
    // What the strip already stands for is not repeated: a teacher's strip shows no teachers, and
    // a group's strip shows neither classes nor groups.
    if (contenuRessourceDeLaJournee(genre, d.GenreJournee)) continue;
    TypeElementsDesCours e;
    contenuCollecter(d, ListeCollecteurDuContenu(genre), e);
    if (genre == ContenuClasses) {
      // A named gathering replaces the whole list of classes by one item numbered 0, whose text
      // TexteElementContenu takes from the stored name. The complex grid ignores the name because
      // it needs the real classes and groups further down.
      const std::string nom = LireTexteCourt(&e.NomGroupe);
      if (!nom.empty() && d.ContexteGrille != ContenuGrilleComplexe) {
        resultat.NomRegroupement = nom.substr(0, 16);
        (void)table.Ajouter(ElementContenu(d.Base, ContenuClasses, GenreClasse, 0));  // the table holds no gathering yet
        continue;
      }
      // A teacher's classes leave out those its groups bring: the groups come with them.
      if (d.GenreJournee == GenreProfesseur) {
        TypeElementsDesCours groupes;
        contenuCollecter(d, ECGroupes, groupes);
        // The groups join the class collection, so they are stored under ContenuClasses with the
        // subtype GenreGroupe. The complex grid looks for them there.
        e.RessourcesParGenre[GenreGroupe].insert(groupes.RessourcesParGenre[GenreGroupe].begin(),
                                                 groupes.RessourcesParGenre[GenreGroupe].end());
      }
    }
    // A teacher's relation without a subject or weighting of its own gathers none: the
    // course's own stands for it.
    if (genre == ContenuMatiere && e.Matieres.empty() && cours.Matiere != 0) e.Matieres.insert(cours.Matiere);
    if (genre == ContenuPonderation && e.Ponderations.empty() && TPonderation::Existe(d.Base, cours.Ponderation))
      e.Ponderations.insert(cours.Ponderation);
    AjouterElementsCollectes(table, d.Base, e, genre);
    // Taken from the collected subjects, before several of them are replaced by the course's own.
    // Without a subject the caller's value is left as it was.
    if (genre == ContenuMatiere && !e.Matieres.empty()) resultat.MatiereAffichee = *e.Matieres.begin();
  }
  if (d.ContexteGrille == ContenuGrilleComplexe) {
    // The group numbers are copied before anything is added: Ajouter inserts into the table being
    // walked, which would shift the ranks and invalidate the pointer. Components already listed
    // are refused as duplicates.
    std::vector<std::uint32_t> groupes;
    for (int i = 1; const TElementContenu* e = table.Element(ContenuClasses, i); ++i)
      if (e->SousGenre == GenreGroupe) groupes.push_back(e->Element);
    for (const std::uint32_t groupe : groupes)
      (void)TRelationGroupeComposante::ParcourirComposantesGroupe(d.Base, groupe, [&](std::uint8_t g, std::uint32_t n) {
        if (g == GenreClasse || g == GenrePartieDeClasse) (void)table.Ajouter(ElementContenu(d.Base, ContenuClasses, g, n));
        return 0u;
      });  // the visit never stops the walk
  }
  // With a single piece of information per card every collected item is kept. Otherwise several
  // values of a kind that describes the course as a whole give way to the course's own value;
  // teachers, classes, groups and rooms stay listed in full.
  if (!d.UneSeuleInfo) {
    if (table.Nombre(ContenuMatiere) > 1) contenuRemplacer(table, d.Base, ContenuMatiere, cours.Matiere);
    const int ponderations = table.Nombre(ContenuPonderation);
    // A neutral weighting stays while the option that always shows weightings is on.
    if (ponderations == 1 && !d.ToujoursPonderations &&
        PonderationNeutre(d.Base, table.Element(ContenuPonderation, 1)->Element)) {
      table.Supprimer(ContenuPonderation);
    } else if (ponderations >= 2) {
      // Differing weightings are replaced by the course's own, if it is to be shown. With 2 and
      // 0.5 collected and 1 on the course, no weighting is left unless they are always shown.
      table.Supprimer(ContenuPonderation);
      if (d.ToujoursPonderations || !PonderationNeutre(d.Base, cours.Ponderation))
        (void)table.Ajouter(ElementContenu(d.Base, ContenuPonderation, 0, cours.Ponderation));
    }
    // One site numbered 0 hides all the sites of the course. The removal waits for the end of the
    // loop, which walks the same table.
    bool siteNul = false;
    for (int i = 1; const TElementContenu* e = table.Element(ContenuSite, i); ++i) siteNul = siteNul || e->Element == 0;
    if (!d.UtiliseSites || siteNul) table.Supprimer(ContenuSite);
    if (table.Nombre(ContenuAlternance) >= 2) contenuRemplacer(table, d.Base, ContenuAlternance, cours.Alternance);
    if (table.Nombre(ContenuLibelleCours) >= 2) contenuRemplacer(table, d.Base, ContenuLibelleCours, cours.LibelleCours);
    // This must follow the replacement above: with several labels and none on the course, that
    // step leaves an item numbered 0, which is removed here. A single label also goes when the
    // course has none itself.
    if (cours.LibelleCours == 0) table.Supprimer(ContenuLibelleCours);
  }
  // One line per item, not per kind: a subject, two teachers and a room, all among the choices,
  // make four lines.
  int lignes = 0;
  for (std::uint8_t genre = 0; genre < NombreGenresContenu; ++genre)
    if (ChoixAfficheTable(table, d.Base, d.Choix, genre, d.ToujoursPonderations)) lignes += table.Nombre(genre);
  return lignes;
}

// Gives the parts of one class that attend the course, as ranks and not record numbers;
// TexteParties converts them back. The result is emptied first, so it is empty when the class
// service is missing. Parts without a rank are left out.
void PartiesDeClasseDuCours(TNetBase* base, std::uint32_t cours, std::uint32_t classe,
                            const TypeDomaineHebdomadaire& semaines, TTableauIndices& parties) {
  parties.Vider();
  IRessourcesClasses* classes = RessourcesClasses(base);
  if (classes == nullptr) return;
  for (const std::uint32_t partie :
       TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenrePartieDeClasse, semaines))
    if (classes->ClasseDePartie(partie) == classe)
      if (const std::uint32_t rang = RangRessource(base, GenrePartieDeClasse, partie))
        (void)parties.Inserer(rang);  // a part twice in the course is one
}

int RemplirContenuConseilCours(TTableContenuBloc& table, TNetBase* base, std::uint32_t cours, std::uint32_t president,
                               bool uneSeuleInfo) {
  // The president travels in a subject item, which sorts ahead of the classes and rooms. It is
  // built by hand because ElementContenu would look its number up among the subjects.
  if (president != 0) {
    TElementContenu e;
    e.Genre = ContenuMatiere;
    e.Element = president;
    (void)table.Ajouter(e);  // the first item
  }
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  for (const auto& [genre, sousGenre] : {std::pair{ContenuClasses, GenreClasse}, std::pair{ContenuSalles, GenreSalle}})
    for (const std::uint32_t n : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, sousGenre, annee))
      (void)table.Ajouter(ElementContenu(base, genre, sousGenre, n));  // a resource twice in the course counts once
  // Only the classes remain in this mode, so the president's item goes too. The returned total
  // counts items directly, as no choices apply here.
  if (uneSeuleInfo)
    for (std::uint8_t genre = 0; genre < NombreGenresContenu; ++genre)
      if (genre != ContenuClasses) table.Supprimer(genre);
  return table.NombreTotal();
}

// ---- The texts

std::string FormaterNomRessource(std::uint8_t sousGenre, std::string_view nom, bool formatNomPartie) {
  // A group G1 reads "[G1]" and a class part P1 reads "<P1>", or plain "P1" when the part-name
  // format is on; other kinds keep the bare name.
  if (sousGenre == GenreGroupe) return "[" + std::string(nom) + "]";
  if (sousGenre == GenrePartieDeClasse && !formatNomPartie) return "<" + std::string(nom) + ">";
  return std::string(nom);
}

std::string TexteParties(TNetBase* base, const TTableauIndices& parties) {
  std::string texte;
  TLibellesRessources libelles(base);
  for (std::int32_t i = 1; i <= parties.GetNombreElements(); ++i) {
    const std::uint32_t partie = RessourceAuRang(base, GenrePartieDeClasse, parties.Element(i));
    // A rank that no longer leads to a part is skipped before the separator is added, so it leaves
    // no stray comma.
    if (partie == 0) continue;
    if (!texte.empty()) texte += ", ";
    texte += libelles.LibelleRessource(GenrePartieDeClasse, partie, 0, 0);
  }
  return texte;
}

std::string TexteElementContenu(const TTexteContenu& c, const TElementContenu& e) {
  TNetBase* base = c.Base;
  switch (e.Genre) {
    case ContenuMatiere: return TMatiere::LibelleDe(base, e.Element);
    case ContenuProfesseurs:
    case ContenuClasses:
    case ContenuSalles: {
      // Number 0 is the gathering that RemplirContenuCours stored. It must be caught before the
      // label lookup, as it matches no resource.
      if (e.Genre == ContenuClasses && e.Element == 0) return "[" + c.NomRegroupement + "]";
      TLibellesRessources libelles(base);
      const std::string nom =
          libelles.LibelleAffichageRessource(e.SousGenre, e.Element, c.Canevas, {}, false, 0, c.Largeur - 6);
      // An empty name stays empty instead of becoming "[]" or "<>", because callers skip a line by
      // its empty text.
      return nom.empty() ? nom : FormaterNomRessource(e.SousGenre, nom, c.FormatNomPartie);
    }
    case ContenuGroupes: {
      TLibellesRessources libelles(base);
      const std::string nom = libelles.LibelleRessource(GenreGroupe, e.Element, 0, 2);
      return nom.empty() ? nom : "[" + nom + "]";
    }
    case ContenuSite: return c.UtiliseSites ? TSite::NomSite(base, e.Element) : std::string();
    case ContenuPonderation:
      return c.ToujoursPonderations || !PonderationNeutre(base, e.Element) ? TPonderation::GetNom(base, e.Element)
                                                                          : std::string();
    case ContenuAlternance:
      if (!TAlternance::Existe(base, e.Element)) return {};
      // A code A with numerator 18 in a year of 36 weeks gives "A (18/36)".
      return TAlternance::Code(base, e.Element) + " (" + std::to_string(TAlternance::Numerateur(base, e.Element)) + "/" +
             std::to_string(TAlternance::NombreSemainesAnnee(base)) + ")";
    default: return LibelleDeLibelleCours(base, e.Element);
  }
}

// Hands out one line per call and returns false at the end. Rang persists between calls and the
// item returned leaves the table, so these two together record the progress; refilling the table
// alone does not restart the walk.
bool TParcoursChoix::Suivant(TTableContenuBloc& table, const TTexteContenu& contexte, TElementContenu& element,
                             std::string& texte) {
  while (Rang < Choix.size()) {
    const TChoixContenu& choix = Choix[Rang];
    if (!choix.Affiche) {
      ++Rang;
      continue;
    }
    if (choix.Genre == ContenuMatiere) {
      // One line: the subject of the preparation.
      ++Rang;
      // The table's own subjects are dropped even when the preparation has none, so that they
      // cannot come out later in the walk.
      table.Supprimer(ContenuMatiere);
      if (Matiere == 0) continue;
      element = TElementContenu{};
      element.Element = Matiere;
      texte = TexteElementContenu(contexte, element);
      if (texte.empty()) continue;
      return true;
    }
    const TElementContenu* premier = table.Element(choix.Genre, 1);
    if (premier == nullptr) {
      ++Rang;
      continue;
    }
    texte = TexteElementContenu(contexte, *premier);
    if (texte.empty()) {
      ++Rang;
      continue;
    }
    // Copied before the removal, since the pointer refers to the table's storage and erasing
    // shifts what lies there.
    element = *premier;
    (void)table.Retirer(element.Genre, element.SousGenre, element.Element);  // it was there
    // The walk stays on this choice until its kind is used up: three teachers take three calls.
    if (table.Nombre(choix.Genre) == 0) ++Rang;
    return true;
  }
  return false;
}

// Each call starts again from the first kind of the order and progresses only because the returned
// item is removed. Kinds outside the order stay in the table. Texts are not considered, so an item
// with an empty text is returned too.
bool SuivantDansOrdre(TTableContenuBloc& table, const std::uint8_t* ordre, int nombre, TElementContenu& element) {
  for (int i = 0; i < nombre; ++i)
    if (const TElementContenu* premier = table.Element(ordre[i], 1)) {
      element = *premier;
      (void)table.Retirer(element.Genre, element.SousGenre, element.Element);  // it was there
      return true;
    }
  return false;
}

// ---- The week labels

namespace {

std::string etiquetteSemaine(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                             bool detaille, bool court) {
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, cours, c)) return {};
  // Only the first week of the domain is looked up. A label set on a later week has no effect on
  // the result.
  const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
  if (premiere > 0)
    if (const std::uint32_t relation = ChercherRelationCoursSemaine(base, cours, static_cast<std::uint32_t>(premiere))) {
      TypeRelationCoursEtiquette r;
      if (LireRelationCoursEtiquette(base, relation, r))
        return court ? CodeEtiquetteCours(base, r.NumeroEtiquette) : LibelleEtiquetteCours(base, r.NumeroEtiquette);
    }
  // Reached when the first week carries no label relation that can be read. The detaille flag
  // matters only here; a label reads the same either way.
  return court ? AbreviationStatutSemaineCours(base, cours, semaines, detaille)
               : TexteStatutSemaineCours(base, cours, semaines, detaille);
}

}  // namespace

std::string TexteEtiquetteSemaineCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                       bool detaille) {
  return etiquetteSemaine(base, cours, semaines, detaille, false);
}

std::string AbreviationEtiquetteSemaineCours(TNetBase* base, std::uint32_t cours,
                                             const TypeDomaineHebdomadaire& semaines, bool detaille) {
  return etiquetteSemaine(base, cours, semaines, detaille, true);
}

// ---- The layout and the fitting

TDispositionLignes DisposerLignes(const TRectContenu& cours, int marge, int hauteurLigne, int lignes, bool ligneParties,
                                  int bande) {
  TDispositionLignes d;
  // The band is absent, one line high, or two lines plus 4: with lines of 12 that makes 0, 12 or
  // 28.
  const int hauteurBande = bande == 0 ? 0 : bande == 1 ? hauteurLigne : 2 * hauteurLigne + 4;
  const int gauche = cours.Left + marge, droite = cours.Right - marge;
  if (bande != 0) d.Bande = {gauche, cours.Top + marge, droite, cours.Top + marge + hauteurBande};
  const int reste = cours.Hauteur() - 2 * marge - hauteurBande;
  const int bloc = lignes * hauteurLigne;
  // The block of lines is centred in what the band and margins leave. For a height of 100 from 0,
  // a margin of 2, a band of 12 and three lines of 12, 84 remain and the first line starts at 12 +
  // 2 + 24 = 38. A block too tall starts right under the band, without a negative offset.
  const int haut = cours.Top + hauteurBande + marge + (bloc < reste ? (reste - bloc) / 2 : 0);
  d.Ligne = {gauche, haut, droite, haut + hauteurLigne};
  // The parts take the place of the first line, with a rectangle reaching up to the top margin,
  // and the ordinary lines begin one line lower: at 50 instead of 38 in the same example. The
  // caller must include this line in its count for the block to stay centred.
  if (ligneParties) {
    d.LigneDesParties = {gauche, cours.Top + marge, droite, haut + hauteurLigne};
    d.Ligne.Top += hauteurLigne;
    d.Ligne.Bottom += hauteurLigne;
  }
  return d;
}

// Gives the bande value for DisposerLignes once a band is wanted: two lines when the text is wider
// than the band, one when it just fits. Having no band, value 0, is the caller's decision.
int GenreBande(int largeurTexte, int largeurBande) { return largeurTexte > largeurBande ? 2 : 1; }

TAjustementLigne AjusterLigne(const TRectContenu& ligne, int largeurTexte, bool uneSeuleInfo) {
  TAjustementLigne a;
  a.Rectangle = ligne;
  // The limit applies to single-information cards alone: at a width of 23 nothing is drawn, at 24
  // the line is.
  if (uneSeuleInfo && ligne.Largeur() < 24) {
    a.Dessinee = false;
    return a;
  }
  if (largeurTexte + 4 > ligne.Largeur() + 1) {
    a.Centree = false;
    a.Rectangle.Left += 3;
    a.Rectangle.Right -= 3;
  }
  return a;
}

}  // namespace brevanor
