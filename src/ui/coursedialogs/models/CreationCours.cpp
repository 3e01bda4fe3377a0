/*
 * Turns what is chosen in the course creation dialog into a request for the course services.
 * TTraitCreation edits the sheet's availability cells in place from a snapshot, while
 * TPeriodesCreation keeps the selected period numbers that later become the weeks of the request.
 * PreRemplirFicheCreation reads its facts through ISourcePreRemplissage, so its filling rules do
 * not depend on an open base. TCreationCours holds the sheet, the list items and the periods;
 * Demande gathers them, and the result is what CreerOuFusionnerCours takes. For a merge,
 * PreparerFusion needs Fusionnes and Sites filled beforehand, since it reads both.
 */
#include "ui/coursedialogs/models/CreationCours.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/constraints/ZoKAnnuel.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"

namespace brevanor {

namespace {

// Its address is the key of the extension slot in the application context; the value 0 is not
// read.
const char creationCleMemoire = 0;


}  // namespace

std::uint32_t MasquePinceauCreation(std::uint8_t pinceau) {
  switch (pinceau) {
    case PinceauCreationVoeu: return CaseCreationVoeu;
    case PinceauCreationOptionnelle: return CaseCreationOptionnelle;
    // A brush number outside the enum falls here too, so the mask is not zero and a stroke has a
    // flag to set.
    default: return CaseCreationIndisponible;
  }
}

int CurseurPinceauCreation(std::uint8_t pinceau) {
  switch (pinceau) {
    case PinceauCreationVoeu: return 23;
    case PinceauCreationOptionnelle: return 21;
    default: return 22;
  }
}

std::uint32_t PeindreCaseDisponibilite(std::uint32_t cellule, std::uint32_t masque, bool ici) {
  // The helper takes the mask first and the cell second, the reverse of this function. Both are
  // 32-bit integers, so a swap would compile without a word.
  return AppliquerMasqueSecondaire(masque, cellule, ici);
}

std::uint32_t EffacerCaseDisponibilite(std::uint32_t cellule, std::uint32_t masque, bool ici) {
  // The erasing rule would make a neutralised half "set here" alone: it stays neutralised.
  return RetirerMasqueSecondaire(masque, cellule, ici) | (cellule & CaseCreationNeutralisee);
}

// The order of the tests is the drawing priority when several flags are set: 0x41000000 (bits 30
// and 24) gives Neutralisee, not Indisponible. The count in the low 24 bits plays no part, so
// 0x00000003 is Libre.
TTeinteDemiCase TeinteDemiCase(std::uint32_t cellule) {
  if ((cellule & CaseCreationNeutralisee) != 0) return TTeinteDemiCase::Neutralisee;
  if ((cellule & CaseCreationIndisponible) != 0) return TTeinteDemiCase::Indisponible;
  if ((cellule & CaseCreationOptionnelle) != 0) return TTeinteDemiCase::Optionnelle;
  if ((cellule & CaseCreationVoeu) != 0) return TTeinteDemiCase::Voeu;
  return TTeinteDemiCase::Libre;
}

std::uint32_t CouleurTeinteDemiCase(TTeinteDemiCase teinte, bool alternatif, std::uint32_t libre) {
  // Red goes in the low byte: rgb(255, 191, 0) gives 0x0000BFFF.
  const auto rgb = [](std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); };
  switch (teinte) {
    case TTeinteDemiCase::Neutralisee: return alternatif ? rgb(153, 0, 0) : rgb(167, 49, 46);
    case TTeinteDemiCase::Indisponible: return alternatif ? rgb(153, 0, 0) : rgb(255, 0, 0);
    case TTeinteDemiCase::Optionnelle: return alternatif ? rgb(255, 204, 0) : rgb(255, 191, 0);
    case TTeinteDemiCase::Voeu: return alternatif ? rgb(0, 204, 0) : rgb(0, 128, 0);
    case TTeinteDemiCase::Libre: break;
  }
  // Reached for Libre, and for a value outside the enum.
  return libre;
}

std::uint8_t ChoixSemaineDeFrequence(std::uint8_t frequence) {
  return frequence == 0 ? 1 : frequence == 1 ? 2 : 3;
}

void NeutraliserSelonFrequence(TSemaineFicheCours& places, std::uint8_t frequence) {
  const auto marquer = [](std::vector<std::uint32_t>& moitie, bool neutralisee) {
    // Just the neutralised bit changes, so wishes and unavailabilities painted on a half survive
    // while it is neutralised and show again when another frequency frees it.
    for (std::uint32_t& c : moitie) c = neutralisee ? c | CaseCreationNeutralisee : c & ~CaseCreationNeutralisee;
  };
  // The test looks crossed but is not: places[0] is week A, which does not exist for frequency 1
  // (week B). Frequencies 2 and 3 match neither test and free both halves.
  marquer(places[0], frequence == 1);
  marquer(places[1], frequence == 0);
}

bool CreationPermiseFiche(const TypeFicheCours& fiche) {
  const std::uint32_t matieres = fiche.TailleListe[ListeFicheMatieres];
  // The counts include the empty rows. One subject and one teacher give 2 subject rows and 5 + 1
  // resource rows, and 6 > 5 allows creation; without the teacher 5 > 5 fails. Two subjects make 3
  // rows and are refused.
  return matieres == 2 && fiche.NbElements() - matieres > 5;
}

// ---- The stroke.

TBlocGrille TTraitCreation::Appuyer(TSemaineFicheCours& places, std::uint32_t pasParJour, const TCoordonneeGrille& c,
                                    std::uint32_t masque) {
  // The caller's cells are kept by address and written at each move, so they must outlive the
  // stroke, up to Relacher.
  Places = &places;
  // The snapshot has to be taken before Tracer runs, because Tracer starts by copying it back over
  // the cells.
  Copie = places;
  PasParJour = pasParJour;
  Masque = masque;
  Ancre = Courante = c;
  // Negative coordinates are brought to 0 just for this lookup; the anchor keeps its real values
  // and Tracer does its own clipping.
  const std::uint32_t place = static_cast<std::uint32_t>(std::max(c.X, 0)) * pasParJour +
                              static_cast<std::uint32_t>(std::max(c.Y, 0));
  // Painting or erasing is settled once for the whole stroke, from the cell as it was before the
  // press. With 10 steps per day, cell (2, 3) is place 23. A press beyond the array paints.
  Efface = place < places[0].size() && (places[0][place] & masque) != 0;
  Tracer();
  return BlocEntre(c, c);
}

std::optional<TBlocGrille> TTraitCreation::Deplacer(const TCoordonneeGrille& c) {
  if (!EnCours() || c == Courante) return std::nullopt;
  // The old rectangle is computed before Courante changes. When the stroke shrinks, the cells it
  // leaves go back to the snapshot, and they are redrawn because the union still covers them.
  const TBlocGrille ancien = BlocEntre(Ancre, Courante);
  Courante = c;
  Tracer();
  return UnionBlocs(ancien, BlocEntre(Ancre, Courante));
}

void TTraitCreation::Relacher() {
  // A null Places is what makes EnCours false, so later moves are ignored. The sheet keeps the
  // cells as last traced.
  Places = nullptr;
  // Swapping with an empty vector gives the memory back, where clear would keep the capacity.
  for (auto& moitie : Copie) std::vector<std::uint32_t>().swap(moitie);
}

void TTraitCreation::Tracer() {
  *Places = Copie;
  const TBlocGrille b = BlocEntre(Ancre, Courante);
  // The rectangle may run outside the grid. Y must be held under PasParJour: with 10 steps per
  // day, row 12 of column 2 would give place 32, which is row 2 of column 3. Too large an X is
  // caught by the size test on the half.
  for (std::int32_t x = std::max(b.Left, 0); x <= b.Right; ++x)
    for (std::int32_t y = std::max(b.Top, 0); y <= b.Bottom && static_cast<std::uint32_t>(y) < PasParJour; ++y) {
      const std::uint32_t place = static_cast<std::uint32_t>(x) * PasParJour + static_cast<std::uint32_t>(y);
      for (auto& moitie : *Places)
        if (place < moitie.size())
          moitie[place] = Efface ? EffacerCaseDisponibilite(moitie[place], Masque, true)
                                 : PeindreCaseDisponibilite(moitie[place], Masque, true);
    }
}

// ---- Periods.

const TPeriodeCreation* TPeriodesCreation::Periode(std::uint32_t numero) const {
  for (const TListePeriodesCreation& l : Listes)
    for (const TPeriodeCreation& p : l.Periodes)
      if (p.Numero == numero) return &p;
  // Semaines relies on this null to skip a selected number that no list holds.
  return nullptr;
}

void TPeriodesCreation::SelectionnerTout(int liste) {
  // Adds to the selection without emptying it, the whole-year period included when the list has
  // it. The index is not checked here; the caller does it.
  for (const TPeriodeCreation& p : Listes[static_cast<std::size_t>(liste)].Periodes) Selection.insert(p.Numero);
}

void TPeriodesCreation::Cliquer(int liste, int ligne) {
  if (liste < 0 || liste >= static_cast<int>(Listes.size()) || !Activees[static_cast<std::size_t>(liste)]) return;
  if (liste != Choisie) {
    Choisie = liste;
    // The selection belongs to one calendar at a time, so changing lists starts from nothing. This
    // comes before the whole-year test below, which is then false.
    Selection.clear();
  }
  const TListePeriodesCreation& l = Listes[static_cast<std::size_t>(liste)];
  const bool annee = Selectionnee(AnneeEntiere);
  if (ligne == 0) {
    Selection.clear();
    if (!annee)
      for (const TPeriodeCreation& p : l.Periodes)
        if (p.Numero != AnneeEntiere) Selection.insert(p.Numero);
    return;
  }
  if (ligne < 0 || ligne > static_cast<int>(l.Periodes.size())) return;
  // Row 0 is the title, so row k is Periodes[k - 1].
  const std::uint32_t periode = l.Periodes[static_cast<std::size_t>(ligne - 1)].Numero;
  if (periode == AnneeEntiere) return;
  // With whole year 1 and periods 5, 6, 7 all selected, a click on 6 removes 1 and 6 and leaves
  // {5, 7}: the year is no longer whole, and the other periods stay.
  if (annee) {
    Selection.erase(AnneeEntiere);
    Selection.erase(periode);
  } else if (Selectionnee(periode)) {
    Selection.erase(periode);
  } else {
    Selection.insert(periode);
    // The whole-year entry is left out of both counts. From {5, 7}, a click on 6 gives 3 selected
    // out of 3, so the whole-year period joins the selection.
    const auto propres = std::count_if(l.Periodes.begin(), l.Periodes.end(),
                                       [&](const TPeriodeCreation& p) { return p.Numero != AnneeEntiere; });
    const auto choisies = std::count_if(l.Periodes.begin(), l.Periodes.end(), [&](const TPeriodeCreation& p) {
      return p.Numero != AnneeEntiere && Selectionnee(p.Numero);
    });
    if (choisies == propres) Selection.insert(AnneeEntiere);
  }
}

void TPeriodesCreation::ImposerCalendrier(std::optional<std::uint32_t> calendrier) {
  if (Listes.size() < 2) return;
  int impose = -1;
  if (calendrier)
    for (std::size_t i = 0; i < Listes.size(); ++i)
      if (Listes[i].Calendrier == *calendrier) impose = static_cast<int>(i);
  // No calendar given, or one that neither list carries: both lists open up and the chosen one
  // stays as it was.
  if (impose < 0) {
    Activees = {true, true};
  } else {
    // A period outside the imposed calendar does not stay selected.
    const TListePeriodesCreation& l = Listes[static_cast<std::size_t>(impose)];
    const bool dehors = std::any_of(Selection.begin(), Selection.end(), [&](std::uint32_t n) {
      return std::none_of(l.Periodes.begin(), l.Periodes.end(), [&](const TPeriodeCreation& p) { return p.Numero == n; });
    });
    // One stray period empties the whole selection, including those that belong to the imposed
    // calendar; the last step then selects all of that calendar's periods.
    if (dehors) Selection.clear();
    Activees = {impose == 0, impose == 1};
    Choisie = impose;
  }
  // Runs after Choisie is updated, so the list filled is the imposed one.
  if (Selection.empty() && Choisie >= 0 && Choisie < static_cast<int>(Listes.size())) SelectionnerTout(Choisie);
}

bool TPeriodesCreation::CocheTitre(int liste) const {
  return liste == Choisie && liste >= 0 && liste < static_cast<int>(Listes.size()) && Selectionnee(AnneeEntiere) &&
         !Listes[static_cast<std::size_t>(liste)].ExclutSemaines;
}

void TPeriodesCreation::SelectionnerDans(int liste, const TypeDomaineHebdomadaire& semaines) {
  Selection.clear();
  if (liste < 0 || liste >= static_cast<int>(Listes.size())) return;
  // Inclusion is tested as an empty difference. A period without weeks would pass that test
  // against anything, hence the separate check.
  for (const TPeriodeCreation& p : Listes[static_cast<std::size_t>(liste)].Periodes)
    if (!p.Semaines.EstVide() && (p.Semaines - semaines).EstVide()) Selection.insert(p.Numero);
}

TypeDomaineHebdomadaire TPeriodesCreation::Semaines() const {
  TypeDomaineHebdomadaire w;
  // Tells "no period found", which gives the whole year, from periods found whose weeks are empty,
  // which gives an empty domain.
  bool une = false;
  for (const std::uint32_t n : Selection)
    if (const TPeriodeCreation* p = Periode(n)) {
      w = w | p->Semaines;
      une = true;
    }
  return une ? w : TypeDomaineHebdomadaire::AnneeEntiere();
}

// ---- The road.

bool CreerOuFusionnerCours(TNetBase* base, std::uint8_t mode, const TDemandeCreationCours& demande,
                           const std::vector<std::uint32_t>& fusionnes, IServicesCreationCours& services,
                           std::vector<std::uint32_t>& crees) {
  crees.clear();
  // Plain creation needs no transaction here: the service makes its courses all or nothing by
  // contract.
  if (mode != ModeFusionCours) return services.CreerCours(demande, crees);
  // The new courses stay in a local list until the transaction has succeeded, so crees is still
  // empty on a refusal or an exception.
  std::vector<std::uint32_t> faits;
  bool reussi = false;
  try {
    reussi = EssayerDansTransaction(base, [&] {
      // The order matters: precisions are carried over while the merged courses still exist, and
      // deletion comes last. A false from any step, or success without a course, gives up the
      // merge.
      if (!services.CreerCours(demande, faits) || faits.empty()) return false;
      for (const std::uint32_t n : faits)
        if (!services.ReporterPrecisions(n, fusionnes, demande.Semaines)) return false;
      return services.SupprimerCoursFusionnes(fusionnes);
    });
  } catch (...) {
    // The service may already have announced these courses as made; they went with the rollback
    // and must be withdrawn. The same is done below when a step refuses without throwing.
    if (!faits.empty()) services.AnnoncerCoursDisparus(faits);
    throw;
  }
  if (!reussi) {
    if (!faits.empty()) services.AnnoncerCoursDisparus(faits);
    return false;
  }
  crees = std::move(faits);
  return true;
}

std::optional<std::uint32_t> SiteCommunCours(TNetBase* base, const std::vector<std::uint32_t>& cours) {
  std::optional<std::uint32_t> commun;
  for (const std::uint32_t n : cours) {
    TypeCours c;
    // One unreadable course is enough for no common site, whereas DureeMaxCours passes over such a
    // course.
    if (!TCours::Lire(base, n, c)) return std::nullopt;
    std::uint32_t site = c.Site;
    // A course's own site wins and its rooms are then not read. Otherwise the rooms must agree:
    // sites 3 and 3 give 3, while 3 and 5, or a room without site, give none.
    if (site == 0) {
      for (const std::uint32_t salle : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
               base, n, GenreSalle, TypeDomaineHebdomadaire::AnneeEntiere())) {
        const std::uint32_t s = TAccesSalles::GetSite(base, salle);
        if (s == 0 || (site != 0 && s != site)) return std::nullopt;
        site = s;
      }
    }
    // Still 0 here means a course with neither site nor room.
    if (site == 0 || (commun && *commun != site)) return std::nullopt;
    commun = site;
  }
  return commun;
}

std::uint32_t DureeMaxCours(TNetBase* base, const std::vector<std::uint32_t>& cours) {
  std::uint32_t duree = 0;
  for (const std::uint32_t n : cours) {
    TypeCours c;
    if (TCours::Lire(base, n, c)) duree = std::max(duree, c.Duree);
  }
  return duree;
}

// ---- Pre-fill.

std::uint32_t TSourcePreRemplissageBase::MatiereProfesseur(std::uint32_t professeur) {
  return TAccesProfesseurs::GetMatierePref(Base, professeur);
}
bool TSourcePreRemplissageBase::MatiereVide(std::uint32_t matiere) {
  // Two forms of "no subject" exist: number 0, and the base's own empty subject, which has a
  // number of its own.
  return matiere == 0 || matiere == TMatiere::NumeroVide(Base);
}
std::uint32_t TSourcePreRemplissageBase::ClasseDePartie(std::uint32_t partie) {
  return TAccesPartiesDeClasse::GetClasse(Base, partie);
}
std::uint32_t TSourcePreRemplissageBase::PartitionDePartie(std::uint32_t partie) {
  return TAccesPartiesDeClasse::GetPartition(Base, partie);
}
bool TSourcePreRemplissageBase::GroupeAvecComposantes(std::uint32_t groupe) {
  return !TAccesGroupes::ComposantesDeGroupe(Base, groupe).empty();
}
std::uint32_t TSourcePreRemplissageBase::Calendrier(std::uint8_t genre, std::uint32_t ressource) {
  return TCalendrier::DeRessource(Base, genre, ressource);
}
std::uint32_t TSourcePreRemplissageBase::NombreSimultane(std::uint8_t genre, std::uint32_t ressource) {
  return NombreSimultaneRessource(Base, genre, ressource);
}

std::uint32_t PlacesRestantesFicheCours(const TypeFicheCours& fiche, std::uint8_t genre, std::uint32_t ressource,
                                        std::uint32_t simultane) {
  const std::uint8_t liste = ListeDeGenreFicheCours(genre);
  std::uint32_t pris = 0;
  for (const TypeElementFicheCours& e : fiche.Elements)
    if (e.Liste == liste && e.Numero == ressource && !ElementEstVide(e)) pris += e.Nombre;
  // The comparison guards an unsigned subtraction: 3 at once with 2 taken leaves 1, but 2 at once
  // with 3 taken must give 0 and not wrap to a huge number.
  return simultane > pris ? simultane - pris : 0;
}

void AjouterAvecLieesFicheCours(TypeFicheCours& fiche, ISourcePreRemplissage& source, std::uint8_t liste,
                                std::uint32_t ressource, std::uint32_t nombre) {
  // Subjects have no linked resources to look up, so they go straight into the sheet.
  if (liste == ListeFicheMatieres) {
    CreerElementFicheCours(ressource, 0, nombre, fiche, liste);
    return;
  }
  const std::uint8_t genre = GenreDeListeFicheCours(liste);
  for (const auto& [g, r] : source.RessourcesLiees(genre, ressource)) {
    if (r == 0) continue;
    // The resource asked for goes to the list the caller named; those linked to it go to the list
    // of their own genre.
    CreerElementFicheCours(r, 0, nombre, fiche, g == genre && r == ressource ? liste : ListeDeGenreFicheCours(g));
  }
}

void DeduireMatiereFiche(TypeFicheCours& fiche, ISourcePreRemplissage& source) {
  // The size counts the empty row, so more than 1 means a subject is already there.
  if (fiche.TailleListe[ListeFicheMatieres] > 1) return;
  std::optional<std::uint32_t> commune;
  for (const TypeElementFicheCours& e : fiche.Elements) {
    if (e.Liste != ListeFicheProfesseurs || ElementEstVide(e)) continue;
    const std::uint32_t m = source.MatiereProfesseur(e.Numero);
    // Teachers must agree exactly, and one without a preferred subject counts too: 7 and 0 differ,
    // so nothing is deduced.
    if (commune && *commune != m) return;
    commune = m;
  }
  if (commune && !source.MatiereVide(*commune)) CreerElementFicheCours(*commune, 0, 1, fiche, ListeFicheMatieres);
}

namespace {

bool creationPresente(const TypeFicheCours& fiche, std::uint8_t liste, std::uint32_t numero) {
  // Number 0 is reported as absent, even if a row carries it.
  return std::any_of(fiche.Elements.begin(), fiche.Elements.end(),
                     [&](const TypeElementFicheCours& e) { return e.Liste == liste && e.Numero == numero && numero != 0; });
}

}  // namespace

TPreRemplissageCreation PreRemplirFicheCreation(TypeFicheCours& fiche, ISourcePreRemplissage& source,
                                                std::uint8_t genreListe,
                                                const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection,
                                                std::uint32_t matiereDefaut) {
  TPreRemplissageCreation r;
  if (matiereDefaut != 0 && !source.MatiereVide(matiereDefaut) && fiche.TailleListe[ListeFicheMatieres] < 2)
    CreerElementFicheCours(matiereDefaut, 0, 1, fiche, ListeFicheMatieres);
  // Keeps the first calendar met and flags a later difference. The value 0 is compared like the
  // others, so 4 followed by 0 is incoherent.
  const auto calendrier = [&](std::uint8_t genre, std::uint32_t n) {
    const std::uint32_t c = source.Calendrier(genre, n);
    if (!r.Calendrier)
      r.Calendrier = c;
    else if (*r.Calendrier != c)
      r.CalendriersIncoherents = true;
  };
  for (const auto& [genre, numero] : selection) {
    if (numero == 0) continue;
    if (genreListe == GenreClasse) {
      const std::uint32_t classe = genre == GenrePartieDeClasse ? source.ClasseDePartie(numero) : numero;
      // Noted before the tests that may skip the element, so a class left out still counts for the
      // coherence of the calendars.
      calendrier(GenreClasse, classe);
      if (creationPresente(fiche, ListeFicheClasses, classe)) continue;
      // A class is left out when one of its parts is there; a part when a part of its class
      // from another partition is there.
      const auto genante = [&, genre = genre, numero = numero](const auto& e) {
        return e.Liste == ListeFichePartiesDeClasse && !ElementEstVide(e) && source.ClasseDePartie(e.Numero) == classe &&
               (genre != GenrePartieDeClasse || source.PartitionDePartie(e.Numero) != source.PartitionDePartie(numero));
      };
      // Say the sheet holds part 31 of class 12, in partition 1, and no row for the class. Part 32
      // of partition 1 is accepted; a part of partition 2, or class 12 itself, is left out.
      const bool partieGenante = std::any_of(fiche.Elements.begin(), fiche.Elements.end(), genante);
      if (partieGenante) continue;
      const std::uint8_t liste = genre == GenrePartieDeClasse ? ListeFichePartiesDeClasse : ListeFicheClasses;
      AjouterAvecLieesFicheCours(fiche, source, liste, numero, 1);
    } else if (genreListe == GenreGroupe) {
      // A group without components is skipped before its calendar is read, so it cannot make the
      // calendars incoherent.
      if (!source.GroupeAvecComposantes(numero)) {
        r.GroupeSansComposantes = true;
        continue;
      }
      r.GroupeAvecComposantes = true;
      calendrier(GenreGroupe, numero);
      if (!creationPresente(fiche, ListeFicheGroupes, numero))
        AjouterAvecLieesFicheCours(fiche, source, ListeFicheGroupes, numero, 1);
    } else if (genreListe == GenreSalle) {
      // The remaining places are counted again from the sheet for each selected room, so a room
      // selected twice gets a second use just when it can take one.
      if (PlacesRestantesFicheCours(fiche, genre, numero, source.NombreSimultane(genre, numero)) != 0)
        AjouterAvecLieesFicheCours(fiche, source, ListeFicheSalles, numero, 1);
    } else {
      AjouterAvecLieesFicheCours(fiche, source, ListeDeGenreFicheCours(genre), numero, 1);
    }
  }
  // Waits for the end of the loop, since the deduction compares all the teachers added.
  if (genreListe == GenreProfesseur) DeduireMatiereFiche(fiche, source);
  return r;
}

std::optional<TAffichageApresCreation> AffichageApresCreation(
    const std::function<bool(const char* groupe, const char* onglet)>& listeCourante, bool fenetreCoursOuverte) {
  if (fenetreCoursOuverte || !listeCourante) return std::nullopt;
  for (const char* groupe : {"ZOK", "ZOKANNUEL"})
    for (const char* onglet : {"PROF", "CLA", "ELEVE", "GROUPE", "SALLE"})
      if (listeCourante(groupe, onglet)) return TAffichageApresCreation{groupe, onglet};
  return std::nullopt;
}

TMemoireCreationCours& MemoireCreationCours(TContexteApplication& contexte) {
  auto* m = static_cast<TMemoireCreationCours*>(contexte.Extension(&creationCleMemoire));
  if (m != nullptr) return *m;
  auto nouvelle = std::make_unique<TMemoireCreationCours>();
  // The plain pointer is taken before the move, which leaves nouvelle empty. The context owns the
  // object from then on, and later calls find it again by its key.
  m = nouvelle.get();
  contexte.DefinirExtension(&creationCleMemoire, std::move(nouvelle));
  return *m;
}

// ---- The dialog's state.

TCreationCours::TCreationCours(TContexteDialoguesCours& contexte, std::uint8_t mode) : Mode(mode), Contexte(contexte) {
  InitialiserTypeFicheCours(contexte, Fiche);
  // The minimum of 1 is applied while the value is unsigned, so a duration of 0 gives item 0
  // instead of wrapping; a duration of 4 gives item 3.
  ItemDuree = static_cast<int>(std::max<std::uint32_t>(Fiche.Duree, 1)) - 1;
}

void TCreationCours::ChoisirFrequence(int item) {
  if (item < 0 || item >= static_cast<int>(ItemsFrequenceCreation.size())) return;
  // Must be set before the lines below, because Frequence() reads it. Item 2 ("Q1", frequency 0)
  // gives week choice 1 and neutralises week B.
  ItemFrequence = item;
  Fiche.Type = Frequence();
  ChoixSemaine = ChoixSemaineDeFrequence(Frequence());
  NeutraliserSelonFrequence(Fiche.Places, Frequence());
}

std::optional<std::uint32_t> TCreationCours::SiteChoisi() const {
  if (!AvecSites || ItemSite <= 0 || ItemSite > static_cast<int>(Sites.size())) return std::nullopt;
  return Sites[static_cast<std::size_t>(ItemSite - 1)];
}

void TCreationCours::PreparerFusion(TNetBase* base) {
  // The sheet of the merged courses: each teacher once, no subject when they differ.
  for (const std::uint32_t n : Fusionnes)
    AjouterCoursFicheCours(Contexte, n, false, Fiche, TypeDomaineHebdomadaire::AnneeEntiere());
  // A teacher shared by several merged courses must be asked once by the single course that
  // replaces them.
  for (TypeElementFicheCours& e : Fiche.Elements)
    if (!ElementEstVide(e) && e.Liste == ListeFicheProfesseurs) e.Nombre = 1;
  // More than 2 rows means at least two subjects beside the empty row. The walk goes backwards so
  // that detaching an element does not shift those still to be visited.
  if (Fiche.TailleListe[ListeFicheMatieres] > 2)
    for (std::size_t i = Fiche.Elements.size(); i-- > 0;)
      if (Fiche.Elements[i].Liste == ListeFicheMatieres && !ElementEstVide(Fiche.Elements[i]))
        DetacherElementFicheCours(Fiche, i);
  ActualiserSyntheseFicheCours(Contexte, Fiche);
  // Comes after the refresh, so the flags match the current frequency on the cells as the refresh
  // leaves them.
  NeutraliserSelonFrequence(Fiche.Places, Frequence());
  // With no readable course the longest duration is 0, and the item keeps its value.
  if (const std::uint32_t duree = DureeMaxCours(base, Fusionnes); duree > 0) ItemDuree = static_cast<int>(duree) - 1;
  // Back to "none" first: a common site that is not among Sites leaves the item at 0.
  ItemSite = 0;
  if (const std::optional<std::uint32_t> site = SiteCommunCours(base, Fusionnes))
    for (std::size_t i = 0; i < Sites.size(); ++i)
      if (Sites[i] == *site) ItemSite = static_cast<int>(i) + 1;
}

TDemandeCreationCours TCreationCours::Demande() const {
  TDemandeCreationCours d;
  // List items start at 0: item 2 asks for 3 copies, and the result is held between 1 and 10. The
  // duration follows the same shift.
  d.Nombre = std::clamp(ItemExemplaires + 1, 1, NombreExemplairesMax);
  d.Frequence = Frequence();
  d.Duree = static_cast<std::uint32_t>(std::max(ItemDuree, 0)) + 1;
  for (const TypeElementFicheCours& e : Fiche.Elements)
    if (!ElementEstVide(e)) d.Lignes.push_back({e.Liste, e.Numero, std::max<std::uint32_t>(e.Nombre, 1),
                                                static_cast<std::int32_t>(e.Valeur)});
  d.AvecInterClasse = InterClasse;
  d.Variable = Variable;
  // The grid's wishes and unavailabilities; a neutralised half gives none.
  d.Disponibilites.Quinzaines = Fiche.Places;
  // Works on the request's copy, so the sheet keeps what was painted on a neutralised half. The
  // whole cell goes to 0, its flag and count included.
  for (auto& moitie : d.Disponibilites.Quinzaines)
    for (std::uint32_t& c : moitie)
      if ((c & CaseCreationNeutralisee) != 0) c = 0;
  d.Semaines = Periodes.Semaines();
  // With no list chosen the calendar stays 0, which leaves the choice to the one the resources
  // share.
  if (Periodes.Choisie >= 0 && Periodes.Choisie < static_cast<int>(Periodes.Listes.size()))
    d.Calendrier = Periodes.Listes[static_cast<std::size_t>(Periodes.Choisie)].Calendrier;
  d.Site = SiteChoisi();
  return d;
}

// ---- The rows of the lists

std::string_view SuffixeOptionCreation(std::uint32_t option) {
  static constexpr std::array<std::string_view, 5> suffixes{"", " (S) ", " (O) ", " (F) ", " (N) "};
  // An option beyond the table gives an empty suffix, which also turns off the shortening in
  // DessinLigneCreation.
  return option < suffixes.size() ? suffixes[option] : std::string_view();
}

TDessinLigneCreation DessinLigneCreation(ISourceListesFicheCours& source, const TypeElementFicheCours& e, int liste,
                                         ICanevasTexte& canevas, std::int32_t largeur) {
  TDessinLigneCreation d;
  if (liste < 1 || liste > NombreListesFiche) return d;
  const auto genreListe = static_cast<std::uint8_t>(liste - 1);
  std::string libelle;
  if (genreListe == ListeFicheMatieres) {
    if (!ElementEstVide(e))
      libelle = platform::PremiersCaracteres(source.CodeMatiere(e.Numero) + " - " + source.LibelleMatiere(e.Numero), 39);
  } else if (ElementEstVide(e)) {
    libelle = TraduireOuCle(genreListe <= ListeFicheGroupes ? "FicCreatAucun" : "FicCreatAucune");
  } else {
    libelle = source.LibelleRessource(GenreDeListeFicheCours(genreListe), e.Numero, nullptr, LargeurSansLimite, false);
  }
  std::int32_t zone = largeur;
  // The count takes 22 pixels and a gap of 1: a row 200 wide leaves 177 for the text, and with a
  // suffix the limit is 174.
  if (genreListe == ListeFicheSalles && !ElementEstVide(e) && source.Simultane(GenreSalle, e.Numero) > 1) {
    d.Nombre = e.Nombre;
    zone -= LargeurNombreLigneCreation + 1;
  }
  const std::string_view suffixe = SuffixeOptionCreation(e.Valeur);
  // Characters are dropped from the label and the full text measured again, so the suffix stays
  // whole. If even the suffix alone is too wide, the loop stops with an empty label. Without a
  // suffix nothing is cut here.
  if (!suffixe.empty())
    for (std::size_t n = platform::NombreCaracteres(libelle);
         n > 0 && canevas.LargeurTexte(libelle + std::string(suffixe)) > zone - 3; --n)
      libelle = platform::PremiersCaracteres(libelle, n - 1);
  d.Texte = libelle + std::string(suffixe);
  return d;
}

}  // namespace brevanor
