// The content of the list of absences: its rows, their orders and their texts.
#include "daily/windows/models/ListeAbsencesModele.h"

#include <algorithm>

#include "core/objects/Comparateurs.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "daily/notheld/UtilitairesCoursNonAssure.h"
#include "model/absences/Absences.h"
#include "model/absences/CoursSurAbsence.h"
#include "model/absences/OutilSubstitut.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/absences/MotifsAbsence.h"
#include "model/settings/HeuresPlaces.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

// Builds the list of absences as one table holding a level 0 row per absence and a level 1 row per
// course run it prevents, then orders the rows and makes their texts. Calculer empties the table
// and goes through the selected resources; AjouterAbsence cuts each absence to the period and
// AjouterCours adds its runs, adding their hours to the absence row and to the totals.
// LigneAbsence ties a row to its absence by table position and serves both the group order and the
// display order. Ranks are places in the display order and change with sorting and expanding,
// while positions identify the rows. The text functions read a finished row and change nothing.
template class TTableAffichage<TypeAffichageListeAbsence>;
template class TIndexTableAffichage<TypeAffichageListeAbsence>;

namespace {

constexpr TChaineDeRessource RS_ListeDe{"TypeAffZOK_ListeAbsences_RS_De", "de"};
constexpr TChaineDeRessource RS_ListeAu{"TypeAffZOK_ListeAbsences_RS_Au", "au"};
constexpr TChaineDeRessource RS_ListeA{"TypeAffZOK_ListeAbsences_RS_A", "à"};
constexpr TChaineDeRessource RS_ListeHintHeuresAccompagnateur{
    "FicheZOK_ListeAbsences_RS_HintHeuresAccompagnateur",
    "Nombre d'heures de cours non assurés pour motif d'accompagnement"};
constexpr TChaineDeRessource RS_ListeHintHeuresAdminEtAccomp{
    "FicheZOK_ListeAbsences_RS_HintHeuresAdminEtAccomp",
    "Nombre d'heures de cours non assurés pour motifs Administratif et d'accompagnement"};
constexpr TChaineDeRessource RS_ListeEtSesParties{"FicheZOK_ListeAbsences_RS_EtSesParties_S", "%0:s et ses parties"};
constexpr TChaineDeRessource RS_ListeTitreProfesseurs{"FicheZOK_ListeAbsences_RS_Professeurs", "professeurs"};
constexpr TChaineDeRessource RS_ListeTitreClasses{"FicheZOK_ListeAbsences_RS_Classes", "classes et leurs parties"};
constexpr TChaineDeRessource RS_ListeTitreClassesOuParties{"FicheZOK_ListeAbsences_RS_ClassesouParties", "classes ou parties"};
constexpr TChaineDeRessource RS_ListeHintHeuresClasses{"FicheZOK_ListeAbsences_RS_HintHeuresClasses",
                                                  "Nombre d'heures de cours non assurés pour des absences de classe"};

std::string tlaJoindre(const std::vector<std::string>& noms) {
  std::string t;
  for (const std::string& n : noms) {
    if (!t.empty()) t += ", ";
    t += n;
  }
  return t;
}

// Without a base or a context there is no length of step to convert with, so the duration is zero.
TDuree tlaPas(TNetBase* base, double pas) {
  if (base == nullptr || base->Contexte() == nullptr) return TDuree(0);
  return TOutilDuree::PasVersDuree(*base->Contexte(), pas);
}

std::string tlaDuree(TNetBase* base, TDuree d) {
  // Exactly zero shows as "-". A duration that is not zero gives an empty text when there is no
  // context to format it.
  if (d.Valeur() == 0) return "-";
  std::string texte;
  if (base != nullptr && base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*base->Contexte(), d, texte);
  return texte;
}

}  // namespace

// A name's place in this array is the number IndexDeColonneListeAbsences returns, so moving or
// inserting a name renumbers the columns after it. Names are matched exactly, spelling included.
const char* const NomsColonnesListeAbsences[NombreColonnesListeAbsences] = {
    "NomRessource",       "Dates",          "Motif",         "Statut",
    "HeuresAdmistratives", "HeuresAccompagnateur", "HeuresAdminEtAccomp", "HeuresPersonnelles",
    "HeuresClasses",      "HeuresTotales",  "HeuresRemplacees", "Remplacant"};

std::uint8_t IndexDeColonneListeAbsences(const std::string& nom) {
  // The longest known name has 20 characters, so cutting at 30 never makes an overlong name match.
  // An unknown name gives 0, the same as the first column.
  const std::string n = nom.substr(0, 30);
  for (std::uint8_t i = 0; i < NombreColonnesListeAbsences; ++i)
    if (n == NomsColonnesListeAbsences[i]) return i;
  return 0;
}

// Bit k of the result stands for status k. The merged column gives 2 + 8 = 10, which makes
// SommeStatuts add entries 1 and 3; a column that shows no hours by status gives 0.
std::uint8_t StatutsDeColonneListeAbsences(std::uint8_t colonne) {
  switch (colonne) {
    case CLA_HeuresAdmistratives: return 1u << 1;
    case CLA_HeuresAccompagnateur: return 1u << 3;
    case CLA_HeuresAdminEtAccomp: return (1u << 1) | (1u << 3);
    case CLA_HeuresPersonnelles: return 1u << 2;
    case CLA_HeuresClasses: return 1u << 4;
    case CLA_HeuresTotales: return TousStatutsAbsence;
    default: return 0;
  }
}

TDuree SommeStatuts(const std::array<TDuree, NombreStatutsAbsence>& durees, std::uint8_t statuts) {
  double s = 0;
  for (std::size_t k = 0; k < NombreStatutsAbsence; ++k)
    if ((statuts & (1u << k)) != 0) s += durees[k].Valeur();
  return TDuree(s);
}

// ---- The table and its orders

TAffichageListeAbsence::TAffichageListeAbsence()
    : IndexGroupes(AjouterIndex(false,
                                [](const TypeAffichageListeAbsence& a, const TypeAffichageListeAbsence& b) {
                                  // An absence row carries its own position in LigneAbsence, and
                                  // its course rows carry that same number. Sorting by it and then
                                  // by level puts each absence just before its courses, which
                                  // BasculerDeploiement relies on.
                                  int r = 0;
                                  if (ComparerCardinaux(a.LigneAbsence, b.LigneAbsence, r)) return r;
                                  (void)ComparerOctets(a.Niveau, b.Niveau, r);
                                  return r;
                                })),
      IndexAffichage(AjouterIndex(false, [this](const TypeAffichageListeAbsence& a,
                                                const TypeAffichageListeAbsence& b) { return ComparerAffichage(a, b); })),
      IndexVisibles(AjouterIndex(false, [](const TypeAffichageListeAbsence& a, const TypeAffichageListeAbsence& b) {
        // The operands are swapped so that visible rows, with the larger value, come first.
        int r = 0;
        (void)ComparerOctets(b.Visible, a.Visible, r);
        return r;
      })) {}

int TAffichageListeAbsence::ComparerAffichage(const TypeAffichageListeAbsence& a,
                                              const TypeAffichageListeAbsence& b) const {
  int r = 0;
  // Visibility outranks every sort column. NombreLignesVisibles depends on it, as it stops
  // counting at the first hidden row.
  if (ComparerOctets(b.Visible, a.Visible, r)) return r;
  // A course row is placed by the values of its absence, looked up by position, so that it follows
  // that absence whatever the column. If the absence is not found, the row's own values serve.
  const TypeAffichageListeAbsence* pa = a.Niveau == 0 ? &a : Article(a.LigneAbsence);
  const TypeAffichageListeAbsence* pb = b.Niveau == 0 ? &b : Article(b.LigneAbsence);
  const TypeAffichageListeAbsence& a0 = pa != nullptr ? *pa : a;
  const TypeAffichageListeAbsence& b0 = pb != nullptr ? *pb : b;
  const auto cle0 = [&]() {
    int s = 0;
    // The names are copied from the absence into its course rows, so they tie within a group. The
    // group number then separates two absences of the same resource, and the level puts the
    // absence ahead of its courses.
    if (ComparerChaines(a.NomClasse, b.NomClasse, s)) return s;
    if (ComparerChaines(a.NomPartition, b.NomPartition, s)) return s;
    if (ComparerChaines(a.NomRessource, b.NomRessource, s)) return s;
    if (ComparerCardinaux(a.LigneAbsence, b.LigneAbsence, s)) return s;
    if (ComparerOctets(a.Niveau, b.Niveau, s)) return s;
    if (ComparerReels(a.DateDebut, b.DateDebut, s)) return s;
    (void)ComparerEntiers(a.PasDebut, b.PasDebut, s);
    return s;
  };
  // The absence rows' value, the group, the level, the rows' own value, then the names.
  const auto parGroupe = [&](double va0, double vb0, double va, double vb) {
    int s = 0;
    if (ComparerReels(va0, vb0, s)) return s;
    // The group is compared before the rows' own values. Otherwise, two absences of 2 hours each,
    // both with courses of 1 hour, would have their course rows mixed together.
    if (ComparerCardinaux(a.LigneAbsence, b.LigneAbsence, s)) return s;
    if (ComparerOctets(a.Niveau, b.Niveau, s)) return s;
    if (ComparerReels(va, vb, s)) return s;
    return cle0();
  };
  switch (TypeTri) {
    case CLA_Dates: {
      // The absences' start decides first, then the group, and the rows' own start comes last, so
      // courses run in time order under their absence.
      if (ComparerReels(a0.DateDebut, b0.DateDebut, r)) return r;
      if (ComparerEntiers(a0.PasDebut, b0.PasDebut, r)) return r;
      if (ComparerCardinaux(a.LigneAbsence, b.LigneAbsence, r)) return r;
      if (ComparerOctets(a.Niveau, b.Niveau, r)) return r;
      if (ComparerReels(a.DateDebut, b.DateDebut, r)) return r;
      if (ComparerEntiers(a.PasDebut, b.PasDebut, r)) return r;
      return cle0();
    }
    case CLA_Motif:
      // Course rows hold the same reason text as their absence, so this comparison never splits a
      // group; cle0 then orders within equal reasons. The status below works in the same way.
      if (ComparerChaines(a.LibelleMotif, b.LibelleMotif, r)) return r;
      return cle0();
    case CLA_Statut:
      if (ComparerOctets(a.Statut, b.Statut, r)) return r;
      return cle0();
    case CLA_HeuresAdmistratives:
    case CLA_HeuresAccompagnateur:
    case CLA_HeuresAdminEtAccomp:
    case CLA_HeuresPersonnelles:
    case CLA_HeuresClasses:
    case CLA_HeuresTotales: {
      // The sum the cell shows: "HeuresTotales" adds every status, those without one too.
      const std::uint8_t s = StatutsDeColonneListeAbsences(TypeTri);
      return parGroupe(SommeStatuts(a0.DureesParStatut, s).Valeur(), SommeStatuts(b0.DureesParStatut, s).Valeur(),
                       SommeStatuts(a.DureesParStatut, s).Valeur(), SommeStatuts(b.DureesParStatut, s).Valeur());
    }
    case CLA_HeuresRemplacees:
      return parGroupe(a0.DureeRemplacement.Valeur(), b0.DureeRemplacement.Valeur(), a.DureeRemplacement.Valeur(),
                       b.DureeRemplacement.Valeur());
    default:
      return cle0();
  }
}

// ---- The content

TInfosAffichageListeAbsences::TInfosAffichageListeAbsences(TNetBase* base)
    : BaseListe(base), LignesListe(std::make_unique<TAffichageListeAbsence>()) {
  if (base != nullptr && base->Contexte() != nullptr) {
    FormatPartie = static_cast<std::uint8_t>(EtatLibelles(*base->Contexte(), base->GetNumero()).FormatPartie);
    const TPlacesAnnuelles places(base);
    DateDebut = places.DateDePlaceAnnuelle(0);
    // The default period is the whole range of 52 weeks. Places count from 0, hence the -1: with
    // 100 steps a week the last place is 5199.
    DateFin = places.DateDePlaceAnnuelle(static_cast<std::int64_t>(52) * places.PasParSemaine() - 1);
  }
}

// Only the rows and totals go. The selection, the period and the sort column stay for the next
// calculation.
void TInfosAffichageListeAbsences::Vider() {
  LignesListe->Vider();
  TotalRemplacement = TDuree(0);
  TotauxParStatut.fill(TDuree(0));
}

void TInfosAffichageListeAbsences::Calculer(const std::set<TRessource>& selection, bool avecParties) {
  Vider();
  Selection = selection;
  AvecParties = avecParties;
  // Up to 10 resources are calculated directly. From 11 on, the work goes through
  // ExecuterAvecPatience when one is set, and the rows exist only once it has run the function it
  // receives.
  if (selection.size() < 11 || !ExecuterAvecPatience)
    CalculerLignes();
  else
    ExecuterAvecPatience("FicLsAbsPatientez", [this]() { CalculerLignes(); });
}

void TInfosAffichageListeAbsences::CalculerLignes() {
  // The display order is switched off during the fill, as each course run modifies its absence row
  // and could move it. Nothing in the fill reads that order; rows are reached by position.
  LignesListe->IndexAffichage->SetActif(false);
  for (const auto& [genre, ressource] : Selection) {
    // The link value 2 is used only for a class whose parts are wanted too; other resources always
    // get 0.
    const std::uint8_t liens = AvecParties && genre == GA_AbsClasse ? 2 : 0;
    (void)PourChaqueAbsenceDeRessource(BaseListe, genre, ressource, liens, true, [this](std::uint32_t absence) {
      AjouterAbsence(absence);
      return false;
    });
  }
  LignesListe->IndexAffichage->SetActif(true);
}

void TInfosAffichageListeAbsences::SetPeriode(double debut, double fin) {
  DateDebut = debut;
  DateFin = fin;
  // The rows are not recalculated here. With the selection cleared, the caller has to give it
  // again through Calculer to see the new period.
  Selection.clear();
}

void TInfosAffichageListeAbsences::SetColonneTri(std::uint8_t colonne) {
  ColonneTri = colonne;
  // The comparison reads TypeTri, so the index has to be rebuilt straight after it changes: its
  // entries still stand in the order of the former column.
  LignesListe->TypeTri = colonne;
  (void)LignesListe->IndexAffichage->Reconstruire();
}

std::string TInfosAffichageListeAbsences::NomListe(const TRessource& r) const {
  switch (r.first) {
    case GA_AbsProfesseur: return TAccesProfesseurs::GetNomFormate(BaseListe, r.second, FormatProfesseur);
    case GA_AbsClasse: return TAccesClasses::GetNom(BaseListe, r.second);
    case GA_AbsPartie: return TAccesPartiesDeClasse::GetNomFormate(BaseListe, r.second, FormatPartie);
    default: return TLibellesRessources(BaseListe).LibelleRessource(r.first, r.second, FormatProfesseur, FormatPartie);
  }
}

// Adds the steps of the course's substitutes on this one week, cancelled ones left out, and
// converts the sum once. Substitutes of 2 and 1 steps give the duration of 3 steps; none gives
// zero.
TDuree TInfosAffichageListeAbsences::DureeSubstitutsSemaine(std::uint32_t cours, std::int32_t semaine) const {
  TypeDomaineHebdomadaire w;
  w.Inclure(semaine);
  std::uint32_t pas = 0;
  for (const std::uint32_t s : SubstitutsDuCours(BaseListe, cours, w, SansSubstitutsAnnules))
    pas += TCours::GetDuree(BaseListe, s);
  return tlaPas(BaseListe, pas);
}

void TInfosAffichageListeAbsences::AjouterAbsence(std::uint32_t numero) {
  TypeAbsence absence;
  if (!LireAbsence(BaseListe, numero, absence)) return;
  const TPlacesAnnuelles places(BaseListe);
  const std::uint32_t j = places.PasParJour();
  // A day without steps would make the remainders by j below divide by zero.
  if (j == 0) return;
  // Both ends of the period are included: an absence that ends on the first day or starts on the
  // last one goes on to the finer test.
  if (places.DateDePlaceAnnuelle(absence.PlaceFin) < DateDebut ||
      places.DateDePlaceAnnuelle(absence.PlaceDebut) > DateFin)
    return;
  // The open places of the absence within the span: an absence lying on closed days only
  // holds none.
  const std::int64_t e = places.PlaceOuvreeAuPlusTot(
      std::max<std::int64_t>(places.PremierePlaceOuvreeApres(places.PlaceAnnuelleDeDate(DateDebut)), absence.PlaceDebut));
  // Together e and t are the absence cut to the period and drawn in to open places. If all places
  // are open, an absence from 10 to 50 in a period from 20 to 40 gives e = 20 and t = 40.
  const std::int64_t t = places.PlaceOuvreeAuPlusTard(
      std::min<std::int64_t>(places.DernierePlaceOuvreeAvant(places.PlaceAnnuelleDeDate(DateFin)), absence.PlaceFin));
  if (t < e) return;

  TypeAffichageListeAbsence ligne;
  ligne.Visible = true;
  ligne.Niveau = 0;
  ligne.Genre = absence.GenreRessource;
  ligne.Ressource = absence.Ressource;
  ligne.Motif = absence.Motif;
  ligne.Statut = TMotifCoursNonAssures::Statut(BaseListe, static_cast<std::int32_t>(absence.Motif), absence.GenreRessource);
  if (ligne.Statut != 0) ligne.LibelleMotif = LibelleMotifAbsence(BaseListe, absence.Motif);
  ligne.CouleurMotif = TMotifCoursNonAssures::Couleur(BaseListe, static_cast<std::int32_t>(absence.Motif));
  // NomClasse and NomPartition are filled for class parts only, and TexteNomListeAbsence
  // recognises a part by them. They also sort parts by class, then by partition, before their own
  // name.
  if (absence.GenreRessource == GA_AbsPartie) {
    ligne.NomClasse = TAccesClasses::GetNom(BaseListe, TAccesPartiesDeClasse::GetClasse(BaseListe, absence.Ressource));
    ligne.NomPartition =
        TPartition::GetNomFormate(BaseListe, TAccesPartiesDeClasse::GetPartition(BaseListe, absence.Ressource), 0);
    ligne.NomRessource = TAccesPartiesDeClasse::GetNomFormate(BaseListe, absence.Ressource, 0);
  } else {
    ligne.NomRessource = NomListe({absence.GenreRessource, absence.Ressource});
  }
  ligne.DateDebut = places.DateDePlaceAnnuelle(e);
  // The remainder is the step within the day: with 20 steps a day, place 45 is step 5 of its day.
  ligne.PasDebut = static_cast<std::int32_t>(e % j);
  ligne.DateFin = places.DateDePlaceAnnuelle(t);
  ligne.PasFin = static_cast<std::int32_t>(t % j);
  ligne.FormatProfesseur = FormatProfesseur;
  ligne.FormatPartie = FormatPartie;
  std::uint32_t position = 0;
  if (!LignesListe->Ajouter(ligne, position)) return;
  // The position is known only after the row is added, hence a second write. The row then points
  // to itself, which makes it the head of its group, and the local copy passes the number on to
  // the course rows.
  ligne.LigneAbsence = position;
  (void)LignesListe->Modifier(position, ligne);

  for (const auto& [cours, runs] : CoursSurAbsence(BaseListe, numero, 3, true)) {
    TypeCours c;
    if (!TCours::Lire(BaseListe, cours, c) || c.StatutCours != SC_EnseignementNormal) continue;
    for (const TInfosCoursSurAbsence& run : runs) {
      const std::uint32_t a = places.PlaceAnnuelle(run.Place, run.Semaine);
      const std::uint32_t b = places.PlaceAnnuelle(run.Place + run.Nombre - 1, run.Semaine);
      // A run is dropped when either end has no annual place or when it lies wholly outside e to
      // t. A run that overlaps a bound is kept with its full length.
      if (a == PlaceAnnuelleAucune || b == PlaceAnnuelleAucune || b < e || a > t) continue;
      AjouterCours(position, ligne, cours, run.Place, run.Nombre, run.Semaine, run.Ressources);
    }
  }
}

void TInfosAffichageListeAbsences::AjouterCours(std::uint32_t ligneAbsence, const TypeAffichageListeAbsence& absence,
                                                std::uint32_t cours, std::uint32_t place, std::uint32_t nombre,
                                                std::int32_t semaine, const std::vector<TRessource>& ressources) {
  TypeCours c;
  // A parent course adds neither a row nor any hours. The return comes before the totals, unlike a
  // run that is merely not listed.
  if (!TCours::Lire(BaseListe, cours, c) || c.Parente == PC_CoursPere) return;
  const TPlacesAnnuelles places(BaseListe);
  const std::uint32_t j = places.PasParJour();
  const TDuree r = DureeSubstitutsSemaine(cours, semaine);
  const std::uint32_t a = places.PlaceAnnuelle(place, semaine);
  const std::uint32_t b = places.PlaceAnnuelle(place + nombre - 1, semaine);
  std::array<TDuree, NombreStatutsAbsence> durees{};
  // All the run's steps go to the entry of the absence's status. The index is capped at the last
  // entry, so a larger status cannot write past the array.
  durees[std::min<std::size_t>(absence.Statut, NombreStatutsAbsence - 1)] = tlaPas(BaseListe, nombre);

  const TRessource propre{absence.Genre, absence.Ressource};
  // True when the run was reached through something else than the absence's own resource alone,
  // for instance through a part of the absent class.
  const bool autres = ressources.size() > 1 || (ressources.size() == 1 && ressources.front() != propre);
  bool avecLigne = true;
  if (absence.Genre == GA_AbsClasse && autres) {
    // A run reached through parts of the class that are all absent on their own is listed
    // under those parts' absences.
    bool toutesAbsentes = false;
    // Only parts of this very class count, and a single part present is enough to keep the row.
    // With parts A and B, A absent and B present, the row is shown; if no such part is found, the
    // flag stays false and it is shown too.
    for (const TRessource& x : ressources) {
      if (x.first != GA_AbsPartie || TAccesPartiesDeClasse::GetClasse(BaseListe, x.second) != absence.Ressource) continue;
      if (!EstAbsentSurPlaces(BaseListe, GA_AbsPartie, x.second, a, b, false)) {
        toutesAbsentes = false;
        break;
      }
      toutesAbsentes = true;
    }
    avecLigne = !toutesAbsentes;
  }
  if (avecLigne) {
    // Starting from the absence gives the row the names, reason and formats that the sort and the
    // texts need. It starts hidden, until its absence is expanded.
    TypeAffichageListeAbsence ligne = absence;
    ligne.Visible = false;
    ligne.Deploye = false;
    ligne.Niveau = 1;
    ligne.CoEnseignement = TCours::EstCoEnseignementDe(c);
    if (autres) {
      std::vector<std::string> noms;
      for (const TRessource& x : ressources) noms.push_back(NomListe(x));
      ligne.AutresRessources = tlaJoindre(noms);
    }
    TUtilitairesCoursNonAssure u(BaseListe, cours, semaine, absence.Genre, absence.Ressource);
    u.CalculerIssues();
    ligne.DateDebut = places.DateDePlaceAnnuelle(a);
    ligne.PasDebut = static_cast<std::int32_t>(a % j);
    ligne.DateFin = places.DateDePlaceAnnuelle(b);
    ligne.PasFin = static_cast<std::int32_t>(b % j);
    ligne.DureeRemplacement = r;
    ligne.DureesParStatut = durees;
    ligne.LigneAbsence = ligneAbsence;
    ligne.Cours = cours;
    ligne.Semaine = semaine;
    ligne.Issues = u.Issues;
    ligne.Substituts = u.Substituts;
    // A run without any replaced time is listed only when AvecCoursSansRemplacement is set.
    if (AvecCoursSansRemplacement || r.Valeur() != 0) {
      std::uint32_t position = 0;
      (void)LignesListe->Ajouter(ligne, position);
    }
  }
  // The run counts in its absence and in the totals whether it is shown or not.
  TypeAffichageListeAbsence tete;
  // The absence row is read again from the table because the copy received as a parameter lacks
  // the hours added by earlier runs. The totals grow only after the row has been written, so they
  // stay equal to the sum of the absence rows.
  if (!LignesListe->Lire(ligneAbsence, tete)) return;
  for (std::size_t k = 0; k < NombreStatutsAbsence; ++k)
    tete.DureesParStatut[k] = TDuree(tete.DureesParStatut[k].Valeur() + durees[k].Valeur());
  tete.DureeRemplacement = TDuree(tete.DureeRemplacement.Valeur() + r.Valeur());
  if (!LignesListe->Modifier(ligneAbsence, tete)) return;
  for (std::size_t k = 0; k < NombreStatutsAbsence; ++k)
    TotauxParStatut[k] = TDuree(TotauxParStatut[k].Valeur() + durees[k].Valeur());
  TotalRemplacement = TDuree(TotalRemplacement.Valeur() + r.Valeur());
}

bool TInfosAffichageListeAbsences::LireLigne(std::uint32_t rang, TypeAffichageListeAbsence& ligne) const {
  return LignesListe->Lire(LignesListe->IndexAffichage->NumeroALaPosition(rang), ligne);
}

bool TInfosAffichageListeAbsences::PositionDeRang(std::uint32_t rang, std::uint32_t& position) const {
  position = LignesListe->IndexAffichage->NumeroALaPosition(rang);
  // Ranks and positions both count from 1, and 0 means that there is no such row.
  return position != 0;
}

bool TInfosAffichageListeAbsences::RangDePosition(std::uint32_t position, std::uint32_t& rang) const {
  rang = LignesListe->IndexAffichage->PositionDeNumero(position);
  return rang != 0;
}

std::uint32_t TInfosAffichageListeAbsences::NombreLignesVisibles() const {
  std::uint32_t n = 0;
  const std::uint32_t total = LignesListe->IndexAffichage->Nombre();
  while (n < total) {
    const TypeAffichageListeAbsence* l = LignesListe->Article(LignesListe->IndexAffichage->NumeroALaPosition(n + 1));
    // Hidden rows come after all the visible ones, so the first hidden row ends the count.
    if (l == nullptr || !l->Visible) break;
    ++n;
  }
  return n;
}

bool TInfosAffichageListeAbsences::BasculerDeploiement(std::uint32_t rang) {
  const std::uint32_t position = LignesListe->IndexAffichage->NumeroALaPosition(rang);
  TypeAffichageListeAbsence ligne;
  // A course row, or an absence without counted hours, is refused and nothing changes.
  if (!LignesListe->Lire(position, ligne) || !EstDeployableListeAbsence(ligne)) return false;
  ligne.Deploye = !ligne.Deploye;
  if (!LignesListe->Modifier(position, ligne)) return false;
  // The rows under it in the groups' order, collected first: their changes move them in the
  // display order.
  std::vector<std::uint32_t> suivantes;
  const auto& groupes = *LignesListe->IndexGroupes;
  for (std::uint32_t k = groupes.PositionDeNumero(position) + 1; k <= groupes.Nombre(); ++k) {
    const std::uint32_t p = groupes.NumeroALaPosition(k);
    const TypeAffichageListeAbsence* l = LignesListe->Article(p);
    // The next row of the same level or above belongs to another group and ends the walk.
    if (l == nullptr || l->Niveau <= ligne.Niveau) break;
    suivantes.push_back(p);
  }
  for (const std::uint32_t p : suivantes) {
    TypeAffichageListeAbsence l;
    if (!LignesListe->Lire(p, l)) continue;
    l.Deploye = false;
    // Expanding shows only the rows one level below, and collapsing hides everything under the
    // absence. Deploye is reset as well, so nothing reopens already expanded.
    l.Visible = ligne.Deploye && l.Niveau == ligne.Niveau + 1;
    (void)LignesListe->Modifier(p, l);
  }
  return true;
}

// Recalculates the issues and substitutes of one course row after a change, then carries the
// difference to its absence and to the total. Any other row is left alone and rang keeps its
// value.
void TInfosAffichageListeAbsences::ActualiserLigneCours(std::uint32_t& rang) {
  const std::uint32_t position = LignesListe->IndexAffichage->NumeroALaPosition(rang);
  TypeAffichageListeAbsence ligne;
  if (!LignesListe->Lire(position, ligne) || ligne.Niveau != 1) return;
  const TDuree ancienne = ligne.DureeRemplacement;
  TUtilitairesCoursNonAssure u(BaseListe, ligne.Cours, ligne.Semaine, ligne.Genre, ligne.Ressource);
  u.CalculerIssues();
  ligne.Issues = u.Issues;
  ligne.Substituts = u.Substituts;
  ligne.DureeRemplacement = DureeSubstitutsSemaine(ligne.Cours, ligne.Semaine);
  if (LignesListe->Modifier(position, ligne)) {
    // Only the difference is carried over, so the other runs need not be read again. If the
    // replaced time goes from 1 hour to 2, the absence and the total each gain 1 hour.
    const double ecart = ligne.DureeRemplacement.Valeur() - ancienne.Valeur();
    TypeAffichageListeAbsence tete;
    if (LignesListe->Lire(ligne.LigneAbsence, tete)) {
      tete.DureeRemplacement = TDuree(tete.DureeRemplacement.Valeur() + ecart);
      if (LignesListe->Modifier(ligne.LigneAbsence, tete))
        TotalRemplacement = TDuree(TotalRemplacement.Valeur() + ecart);
    }
  }
  (void)LignesListe->IndexAffichage->Reconstruire();
  // The absence's new hours can move its whole group, including course rows that were not modified
  // themselves, hence the rebuild just above. The position has not changed, so it gives back the
  // row's new rank.
  rang = LignesListe->IndexAffichage->PositionDeNumero(position);
}

// ---- Texts

std::string TexteNomListeAbsence(const TypeAffichageListeAbsence& l) {
  std::string t;
  // Both names are present for class parts only. For class 6A, partition G and part G1, format 1
  // gives "<6A> <G> G1", format 2 gives "<6A> G1", and any other format gives the part name after
  // three spaces.
  if (!l.NomClasse.empty() && !l.NomPartition.empty()) {
    if (l.FormatPartie == 1)
      t = "<" + l.NomClasse + "> <" + l.NomPartition + "> " + l.NomRessource;
    else if (l.FormatPartie == 2)
      t = "<" + l.NomClasse + "> " + l.NomRessource;
    else
      t = "   " + l.NomRessource;
  } else {
    t = l.NomRessource;
  }
  if (!l.AutresRessources.empty()) t += " (" + l.AutresRessources + ")";
  return t;
}

std::string TexteDatesListeAbsence(TNetBase* base, const TypeAffichageListeAbsence& l) {
  if (l.DateDebut <= 0 || base == nullptr || base->Contexte() == nullptr) return {};
  const std::string sep = platform::ParametresRegionaux()->SeparateurDate;
  const std::string format = "dd" + sep + "mm" + sep + "yy";
  TContexteApplication& contexte = *base->Contexte();
  std::string t = platform::FormaterDate(format, l.DateDebut) + " " + TexteRessource(RS_ListeDe) + " " +
                  TexteHeurePlace(contexte, base->GetNumero(), 0, static_cast<std::uint32_t>(l.PasDebut));
  // The end date appears only when it differs from the start date; on a single day the text gives
  // one date and the two times.
  if (l.DateFin != l.DateDebut) t += " " + TexteRessource(RS_ListeAu) + " " + platform::FormaterDate(format, l.DateFin);
  t += " " + TexteRessource(RS_ListeA) + " " +
       TexteHeurePlace(contexte, base->GetNumero(), 1, static_cast<std::uint32_t>(l.PasFin));
  return t;
}

std::string TexteHeuresListeAbsence(TNetBase* base, const TypeAffichageListeAbsence& l, std::uint8_t statuts) {
  return tlaDuree(base, SommeStatuts(l.DureesParStatut, statuts));
}

std::string TexteHeuresRemplaceesListeAbsence(TNetBase* base, const TypeAffichageListeAbsence& l) {
  return tlaDuree(base, l.DureeRemplacement);
}

std::string TexteIssuesListeAbsence(const TypeAffichageListeAbsence& l) {
  // An absence row has no issues of its own; they belong to its courses.
  if (l.Niveau == 0) return {};
  std::vector<std::string> genres;
  for (std::uint8_t g = IC_Remplacement; g <= IC_AutreModif; ++g) {
    bool present = false;
    std::vector<std::string> textes;
    for (std::int32_t i = 0; i < l.Issues.Nombre(); ++i) {
      if (l.Issues[i].Genre != g) continue;
      present = true;
      if (!l.Issues[i].Texte.empty()) textes.push_back(l.Issues[i].Texte);
    }
    if (!present) continue;
    // Kinds follow their numeric order, each as its label with its texts in brackets, such as
    // "label (text1, text2)". A kind without texts shows its label alone.
    std::string t = LibelleIssueCoursNonAssure(g);
    if (!textes.empty()) t += " (" + tlaJoindre(textes) + ")";
    genres.push_back(t);
  }
  return tlaJoindre(genres);
}

std::string TexteTotalHeuresListeAbsences(const TInfosAffichageListeAbsences& infos, std::uint8_t statuts) {
  return tlaDuree(infos.Base(), SommeStatuts(infos.TotauxParStatut, statuts));
}

std::string TexteTotalRemplacementListeAbsences(const TInfosAffichageListeAbsences& infos) {
  return tlaDuree(infos.Base(), infos.TotalRemplacement);
}

bool EstDeployableListeAbsence(const TypeAffichageListeAbsence& l) {
  // The test reads the counted hours, not the rows under the absence, and those hours also include
  // runs that were not listed.
  return l.Niveau == 0 && SommeStatuts(l.DureesParStatut, TousStatutsAbsence).Valeur() != 0;
}

// The right to see reasons is enough by itself. Without it, the status columns appear only outside
// consultation and for a country code other than 2.
bool AvecColonnesStatutListeAbsences(bool consultation, bool voirMotifs, std::int32_t codePays) {
  if (voirMotifs) return true;
  return !consultation && codePays != 2;
}

// The order of the vector is the order of the columns. With status columns, mode 0 gives 9
// columns, or 8 when cumuler merges two of them, and another mode gives 7; without them a single
// total column leaves 5.
std::vector<std::uint8_t> ColonnesAffichees(bool avecColonnesStatut, std::uint8_t mode, bool cumuler) {
  std::vector<std::uint8_t> c{CLA_NomRessource, CLA_Dates};
  if (avecColonnesStatut) {
    c.push_back(CLA_Statut);
    c.push_back(CLA_Motif);
    if (mode == 0) {
      if (cumuler) {
        c.push_back(CLA_HeuresAdminEtAccomp);
      } else {
        c.push_back(CLA_HeuresAdmistratives);
        c.push_back(CLA_HeuresAccompagnateur);
      }
      c.push_back(CLA_HeuresPersonnelles);
    } else {
      c.push_back(CLA_HeuresClasses);
    }
  } else {
    c.push_back(CLA_HeuresTotales);
  }
  c.push_back(CLA_HeuresRemplacees);
  c.push_back(CLA_Remplacant);
  return c;
}

std::uint8_t ColonneTriEffective(std::uint8_t demandee, std::uint8_t precedente) {
  // The comparison has no case for CLA_Remplacant and would fall back to the names, so asking for
  // that column keeps the previous sort.
  return demandee == CLA_Remplacant ? precedente : demandee;
}

std::string BulleListeAbsences(const TInfosAffichageListeAbsences& infos, std::uint32_t rang, std::uint8_t colonne) {
  TypeAffichageListeAbsence l;
  if (!infos.LireLigne(rang, l)) return {};
  switch (colonne) {
    case CLA_Dates: return TexteDatesListeAbsence(infos.Base(), l);
    case CLA_Motif: return l.LibelleMotif;
    // The issues are shown only when the row has exactly one substitute; with none or several the
    // hint is empty.
    case CLA_Remplacant: return NombreSubstitutsListeAbsence(l) == 1 ? TexteIssuesListeAbsence(l) : std::string{};
    case CLA_Statut:
    case CLA_HeuresAdmistratives:
    case CLA_HeuresAccompagnateur:
    case CLA_HeuresAdminEtAccomp:
    case CLA_HeuresPersonnelles:
    case CLA_HeuresClasses:
    case CLA_HeuresTotales:
    case CLA_HeuresRemplacees: return {};
    default: return TexteNomListeAbsence(l);
  }
}

std::string BulleEnteteListeAbsences(std::uint8_t colonne) {
  switch (colonne) {
    case CLA_NomRessource: return TexteTraduit("FicLsAbsHintNomProfesseur");
    case CLA_Dates: return TexteTraduit("FicLsAbsHintDateAbsence");
    case CLA_Statut: return TexteTraduit("FicLsAbsHintStatutMotifAbsence");
    case CLA_Motif: return TexteTraduit("FicLsAbsHintMotifAbsence");
    case CLA_HeuresAdmistratives: return TexteTraduit("FicLsAbsHintCoursNonAssuresA");
    case CLA_HeuresAccompagnateur: return TexteRessource(RS_ListeHintHeuresAccompagnateur);
    case CLA_HeuresAdminEtAccomp: return TexteRessource(RS_ListeHintHeuresAdminEtAccomp);
    case CLA_HeuresPersonnelles: return TexteTraduit("FicLsAbsHintCoursNonAssuresP");
    case CLA_HeuresClasses: return TexteRessource(RS_ListeHintHeuresClasses);
    case CLA_HeuresTotales: return TexteTraduit("FicLsAbsHintCoursNonAssures");
    case CLA_HeuresRemplacees: return TexteTraduit("FicLsAbsHintHeuresRemplacement");
    default: return {};
  }
}

std::string LibelleTitreListeAbsences(TNetBase* base, const std::set<TInfosAffichageListeAbsences::TRessource>& selection,
                                      bool avecParties) {
  // A title names one resource only, so an empty or multiple selection gives an empty text. Past
  // this test, begin() is sure to point to an element.
  if (selection.size() != 1 || base == nullptr) return {};
  const auto& [genre, numero] = *selection.begin();
  const std::string nom = TLibellesRessources(base).LibelleRessource(genre, numero, 3, 0);
  if (genre == GA_AbsClasse && avecParties) return Formater(TexteRessource(RS_ListeEtSesParties), {nom});
  return nom;
}

std::string MotTitreListeAbsences(std::uint8_t mode, bool partiesSeparees) {
  if (mode == 0) return TexteRessource(RS_ListeTitreProfesseurs);
  return TexteRessource(partiesSeparees ? RS_ListeTitreClassesOuParties : RS_ListeTitreClasses);
}

TMemoireListesAbsences* MemoireListesAbsences(TNetBase* base) {
  // Being static, this byte keeps one address for the whole run, and that address is what tells
  // this memory apart. A local variable would give an address that does not last.
  static const char cle = 0;
  // Callers have to test for null, which is returned when there is no base or no context to hold
  // the memory.
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return &TEtatsParBase<TMemoireListesAbsences>::Obtenir(*base->Contexte(), &cle, base->GetNumero());
}

}  // namespace brevanor
