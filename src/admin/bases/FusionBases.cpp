/*
 * Merges another base into the open one, or converts an old base into a newly created one on a
 * different grid. FusionnerAvecBase and ConvertirBase open the other file in a free slot, then
 * fusionExecuter runs the copy in one transaction of the destination. Hooks subscribed for that
 * run check compatibility, ask for the options, count records for the report and, once the records
 * are copied, place the courses on the timetable. The options object carries choices and results
 * between these phases. Derived data is refreshed only after the transaction has succeeded.
 */
#include "admin/bases/FusionBases.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>

#include "admin/bases/ParametresGrille.h"
#include "core/objects/Calendrier.h"
#include "core/objects/Duree.h"
#include "core/services/ObjetEvent.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/OutilDuree.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/orders/ResultatParCode.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/establishment/TrajetsSites.h"
#include "model/people/Salles.h"
#include "model/reference/Etablissements.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Periodes.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/people/Utilisateurs.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "engine/constraints/subjects/PoidsMatieres.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "netbase/ContexteApplication.h"
#include "netbase/CopieBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

constexpr std::uint8_t fusionBasCalendrier = FusionCalendriersEgaux | FusionCalendriersDifferents |
                                             FusionCalendrierRepris | FusionPeriodeAChoisir;
constexpr int fusionEssaisMotDePasse = 3;

std::string fusionTexte(const char* cle) { return TraduireOuCle(cle); }

}  // namespace

// ---------------------------------------------------------------------------
// Options

void TOptionsFusionZoK::Initialiser() {
  // The neutral state: equal calendars, no calendar chosen and the whole year, for which
  // OptionsBase returns 0. The checks that follow only have to raise what differs. OptionAbsences
  // starts at 1, which also brings the substitution courses, as TCrochetsFusion derives one from
  // the other.
  Drapeaux = FusionCalendriersEgaux;
  Calendrier = 0;
  CodeEtablissement.clear();
  Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  OptionAbsences = 1;
  SessionsConseils.clear();
  SessionsConseilsChoisies = false;
  SessionsRencontres.clear();
  SessionsRencontresChoisies = false;
  DecalageDebut = 0;
  RelationsSallesAbandonnees = false;
  CoursAbandonnes = 0;
  PlacesSouhaitees.clear();
}

void TOptionsFusionZoK::PoserCalendrier(std::uint8_t drapeau) {
  // Bits outside the calendar group keep their value, and such bits in the argument are ignored.
  Drapeaux = static_cast<std::uint8_t>((Drapeaux & ~fusionBasCalendrier) | (drapeau & fusionBasCalendrier));
}

std::uint8_t TOptionsFusionZoK::OptionsBase() const {
  // The two bits are independent: different calendars ask for a shift of the weeks, while a chosen
  // calendar or a week set short of the whole year limits the merge to weeks. Both can be set at
  // once.
  std::uint8_t o = 0;
  if ((Drapeaux & FusionCalendriersDifferents) != 0) o |= OptionFusionDecalerSemaines;
  if (Calendrier != 0 || !(Semaines == TypeDomaineHebdomadaire::AnneeEntiere())) o |= OptionFusionSurSemaines;
  return o;
}

// ---------------------------------------------------------------------------
// Checks and calendars

std::string VerifierCompatibiliteFusion(const TypeInfosBase& source, const TypeInfosBase& destination,
                                        const TypeDomaineHebdomadaire& feriesSource,
                                        const TypeDomaineHebdomadaire& feriesDestination, TOptionsFusionZoK& options) {
  // The result is a text key for the refusal, empty when the merge may go on. A different first
  // day or a different grid blocks it, because places and week days would not mean the same in
  // both bases; different school years do not block and only change the options.
  if (source.PremierJourSemaine() != destination.PremierJourSemaine()) return "WinFusionErreurPremierJour";
  if (source.PasParSequence() != destination.PasParSequence() ||
      source.SequencesParJour() != destination.SequencesParJour() ||
      !TDuree::Egal(TDuree(source.DureeSequence()), TDuree(destination.DureeSequence())))
    return "WinFusionErreurGrille";
  if (std::floor(source.DebutAnnee()) != std::floor(destination.DebutAnnee()) ||
      std::floor(source.FinAnnee()) != std::floor(destination.FinAnnee()))
    options.PoserCalendrier(FusionCalendriersDifferents);
  if (!(feriesSource == feriesDestination)) options.PoserCalendrier(FusionCalendriersDifferents);
  return {};
}

bool DecalerDomaineAnnees(TypeDomaineHebdomadaire& semaines, double debutSource, double finSource,
                          double debutDestination, double finDestination) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  if (semaines == annee) return true;
  // The three numbers are weeks counted from the start of the source year: where the destination
  // year starts (e), where it ends (g) and where the source year ends (h).
  const std::int32_t e = TMethodesCalendrier::NumeroSemaine(false, debutDestination, debutSource);
  const std::int32_t g = TMethodesCalendrier::NumeroSemaine(false, finDestination, debutSource);
  const std::int32_t h = TMethodesCalendrier::NumeroSemaine(false, finSource, debutSource);
  // The number of weeks of the destination year: with e = 3 and g = 40 it is 38.
  const std::int32_t derniere = std::clamp(g - e + 1, 0, DerniereSemaineAnnee);
  // A set covering the whole source year becomes the whole destination year, instead of losing the
  // weeks in which the two years do not overlap.
  if (semaines == TypeDomaineHebdomadaire::Intervalle(1, std::clamp(h, 1, DerniereSemaineAnnee))) {
    semaines = TypeDomaineHebdomadaire::Intervalle(1, derniere);
    return true;
  }
  TypeDomaineHebdomadaire resultat;
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
    if (!semaines.Contient(s) || s < e || s > g) continue;
    // Week e becomes week 1: with e = 3, source week 5 gives 3, and week 2 was skipped above
    // because it comes before the destination year.
    const std::int32_t d = s - (e - 1);
    if (d >= 1 && d <= derniere) resultat.Inclure(d);
  }
  semaines = resultat;
  // False tells the caller that no week of the set falls in the destination year; the set is then
  // empty.
  return !resultat.EstVide();
}

void DatesAnneeConversion(double debut, double fin, std::int32_t premierJour, double& nouveauDebut,
                          double& nouvelleFin) {
  nouveauDebut = TMethodesCalendrier::JourProche(premierJour, std::floor(debut));
  nouvelleFin = TMethodesCalendrier::JourProcheDecale(premierJour, std::floor(fin));
  // A first and a last day 363 days apart hold exactly 52 weeks. A wider span loses its last seven
  // days, so 364 becomes 357 and 370 becomes 363.
  if (nouvelleFin - nouveauDebut > 363) nouvelleFin -= 7;
}

// ---------------------------------------------------------------------------
// The report

std::string NomPeriodeFusion(TNetBase* destination, const TOptionsFusionZoK& options) {
  // An empty name makes Info2 speak of the whole base instead of a period. The empty week set is
  // ruled out here, before its first week is asked for.
  if (destination == nullptr || options.Semaines == TypeDomaineHebdomadaire::AnneeEntiere() ||
      options.Semaines.EstVide())
    return {};
  const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(options.Semaines);
  const std::vector<std::uint32_t> periodes =
      options.Calendrier != 0 ? TPeriode::PeriodesDuCalendrier(destination, options.Calendrier, true)
                              : std::vector<std::uint32_t>{};
  for (std::uint32_t p : periodes) {
    TypePeriode a;
    if (!TPeriode::LireArticle(destination, p, a) || !a.DomainePeriode.Contient(premiere)) continue;
    // The whole-year period: the timetable went into the whole base.
    if (TPeriode::EstAnneeComplete(a)) return {};
    return TPeriode::GetNom(destination, p);
  }
  return {};
}

namespace {

struct TCompteRapport {
  const char* Cle;
  const char* Table;
  std::int32_t Retrait;  // the built-in records left out; -1: the kind's empty record
};
// Rows 0 to 9: a table's records; the others are counted by hand.
constexpr TCompteRapport rapportComptes[] = {
    {"FicRapportFusionMatieres", "MATIERE", -1},      {"FicRapportFusionProfesseurs", "PROFESSEUR", 2},
    {"FicRapportFusionClasses", "CLASSE", -1},        {"FicRapportFusionParties", "PARTIEDECLASSE", -1},
    {"FicRapportFusionGroupes", "GROUPE", -1},        {"FicRapportFusionEleves", "ELEVE", 0},
    {"FicRapportFusionSalles", "SALLE", -1},          {"FicRapportFusionSites", "SITE", 0},
    {"FicRapportFusionMefs", "MEF", 0},               {"FicRapportFusionServicesPrev", "STRUCTUREPRV", 0},
    {"FicRapportFusionCours", nullptr, 0},            {"FicRapportFusionDontEnEchec", nullptr, 0},
    {"FicRapportFusionAbsences", "ABSENCE", 0},       {"FicRapportFusionConseils", nullptr, 0},
    {"FicRapportFusionDontEnEchec", nullptr, 0},      {"FicRapportFusionRencontres", "RENCONTRE", 0},
    {"FicRapportFusionDontEnEchec", nullptr, 0}};
// Compter and Creer address rows by bare numbers, so a row inserted in the middle shifts them too;
// this check only guards the total.
static_assert(std::size(rapportComptes) == TRapportFusion::NombreLignes);

std::int32_t rapportTable(TNetBase* base, const TCompteRapport& c) {
  TNetGenre* t = TableDuGenre(base, c.Table);
  if (t == nullptr) return 0;
  std::int32_t n = static_cast<std::int32_t>(t->NombreArticles());
  // With 30 PROFESSEUR records the row shows 28; a table holding fewer than the built-in number
  // shows 0 rather than a negative count.
  if (c.Retrait >= 0) return std::max(n - c.Retrait, 0);
  // The kind's empty record, when the base has it.
  using TVide = std::uint32_t (*)(TNetBase*);
  // Each kind marked -1 in rapportComptes needs its entry here, otherwise its empty record would
  // be counted as a real one.
  static constexpr std::pair<const char*, TVide> vides[] = {
      {"MATIERE", &TMatiere::NumeroVide},           {"CLASSE", &TAccesClasses::NumeroVide},
      {"PARTIEDECLASSE", &TAccesPartiesDeClasse::NumeroVide}, {"GROUPE", &TAccesGroupes::NumeroVide},
      {"SALLE", &TAccesSalles::NumeroVide}};
  for (const auto& [table, vide] : vides)
    if (std::string_view(table) == c.Table && vide(base) != 0) --n;
  return std::max(n, 0);
}

// The courses of the status, over the four combinations of the in-domain and extracted flags,
// whose state lies in the range (failed only, or any).
std::int32_t rapportParStatut(TNetBase* base, std::uint8_t statut, std::uint8_t etatMax = EC_NonPlace) {
  std::uint32_t n = 0;
  for (std::uint8_t dans = 0; dans <= 1; ++dans)
    for (std::uint8_t extrait = 0; extrait <= 1; ++extrait)
      n += TCours::NombreParStatut(base, statut, dans, extrait, EC_EnEchec, etatMax);
  return static_cast<std::int32_t>(n);
}
std::int32_t rapportEchecs(TNetBase* base, std::uint8_t statut) { return rapportParStatut(base, statut, EC_EnEchec); }

}  // namespace

std::array<std::int32_t, TRapportFusion::NombreLignes> TRapportFusion::Compter(TNetBase* base) {
  // Every row starts at 0 and a missing base leaves them so. The same function counts the
  // destination before and after the run and the source once, which keeps the columns comparable.
  std::array<std::int32_t, NombreLignes> n{};
  if (base == nullptr) return n;
  for (std::size_t i = 0; i < NombreLignes; ++i)
    if (rapportComptes[i].Table != nullptr) n[i] = rapportTable(base, rapportComptes[i]);
  n[10] = static_cast<std::int32_t>(TCours::NombreCoursHorsFils(base));
  n[11] = rapportEchecs(base, SC_EnseignementNormal);
  n[13] = rapportParStatut(base, SC_ConseilDeClasse);
  n[14] = rapportEchecs(base, SC_ConseilDeClasse);
  return n;
}

void TRapportFusion::Creer(TNetBase* source, TNetBase* destination, bool conversion, bool gereEleves,
                           bool previsionnel, bool rencontres) {
  Conversion_ = conversion;
  // The counts must be taken before any record is copied. The last column starts equal to the
  // first and holds real results only after Terminer.
  const auto avant = Compter(destination), depuis = Compter(source);
  for (std::size_t i = 0; i < NombreLignes; ++i) {
    std::string libelle = fusionTexte(rapportComptes[i].Cle);
    if (LibelleADroite(i)) libelle = "     " + libelle;
    Lignes_[i] = {libelle, avant[i], depuis[i], avant[i]};
  }
  // Bit i shows row i. 0x1FFFF shows all 17 rows; 0x1FC00 keeps bits 10 to 16, so a conversion
  // reports from the courses onward.
  Masque = conversion ? 0x1FC00u : 0x1FFFFu;
  if (!gereEleves) Masque &= ~(1u << LigneEleves);
  if (!previsionnel) Masque &= ~((1u << 8) | (1u << 9));
  if (!rencontres) Masque &= ~((1u << 15) | (1u << 16));
}

void TRapportFusion::Terminer(TNetBase* destination) {
  const auto apres = Compter(destination);
  for (std::size_t i = 0; i < NombreLignes; ++i) Lignes_[i].Apres = apres[i];
}

std::vector<std::size_t> TRapportFusion::LignesVisibles() const {
  std::vector<std::size_t> v;
  for (std::size_t i = 0; i < NombreLignes; ++i)
    if (Visible(i)) v.push_back(i);
  return v;
}

std::vector<std::string> TRapportFusion::Titres() const {
  // The captions match the cells of Cellules one for one: a conversion fills a new base, so the
  // column of initial counts is left out in both.
  if (Conversion_)
    return {fusionTexte("FicRapportFusionNombreDonnees"), fusionTexte("FicRapportFusionAvantConversion"),
            fusionTexte("FicRapportFusionApresConversion")};
  return {fusionTexte("FicRapportFusionNombreDonnees"), fusionTexte("FicRapportFusionInitiales"),
          fusionTexte("FicRapportFusionAFusionner"), fusionTexte("FicRapportFusionApresFusion")};
}

std::vector<std::string> TRapportFusion::Cellules(std::size_t ligne) const {
  const TLigneRapportFusion& l = Lignes_.at(ligne);
  if (Conversion_) return {l.Libelle, std::to_string(l.Source), std::to_string(l.Apres)};
  return {l.Libelle, std::to_string(l.Avant), std::to_string(l.Source), std::to_string(l.Apres)};
}

bool TRapportFusion::Different(std::size_t ligne) const {
  // A conversion is expected to bring everything, so a row differs when the result is not the
  // source's count; a merge marks the rows that it changed. A row number past the table throws.
  const TLigneRapportFusion& l = Lignes_.at(ligne);
  return Conversion_ ? l.Apres != l.Source : l.Apres != l.Avant;
}

std::string TRapportFusion::Titre() const {
  return fusionTexte(Conversion_ ? "FicRapportFusionTitreConversion" : "FicRapportFusionTitreFusion");
}
std::string TRapportFusion::Info1() const {
  return fusionTexte(Conversion_ ? "FicRapportFusionBaseConvertie" : "FicRapportFusionLesDonneesBase");
}
std::string TRapportFusion::Info2() const {
  if (Conversion_) return {};
  if (NomPeriode.empty()) return fusionTexte("FicRapportFusionImporteesDansBase");
  return Formater(fusionTexte("FicRapportFusionImporteesDansPeriode"), {NomPeriode});
}

std::string TRapportFusion::TexteChangement(std::int32_t n) {
  // The sign stands apart from the digits: 3 gives "+ 3" and -2 gives "- 2".
  if (n == 0) return "0";
  return (n > 0 ? "+ " : "- ") + std::to_string(n > 0 ? n : -n);
}

void TRapportFusion::NoterModifications(const TypeInfosBase& a, const TypeInfosBase& n, std::int32_t decalageDebut) {
  Modifications.clear();
  const auto duree = [](double jours) {
    // Durations are fractions of a day: 0.0625 gives 90 minutes, shown as 1h30. Rounding absorbs
    // the error of the floating product, which truncation could turn into 1h29.
    const long minutes = std::lround(jours * 24 * 60);
    return Formater("%dh%.2d", {static_cast<std::int32_t>(minutes / 60), static_cast<std::int32_t>(minutes % 60)});
  };
  const auto date = [](double jour) { return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, jour); };
  const auto ajouter = [&](const char* cle, const std::string& valeur) { Modifications.emplace_back(fusionTexte(cle), valeur); };
  // A step is the sequence divided by its steps: one hour with 2 steps gives 30 minutes. The lower
  // bound of 1 avoids a division by zero.
  const double pasA = a.DureeSequence() / std::max<std::uint32_t>(1, a.PasParSequence());
  const double pasN = n.DureeSequence() / std::max<std::uint32_t>(1, n.PasParSequence());
  if (!TDuree::Egal(TDuree(pasA), TDuree(pasN))) ajouter("FicRapportFusionPasHoraire", duree(pasN));
  if (!TDuree::Egal(TDuree(a.DureeSequence()), TDuree(n.DureeSequence())))
    ajouter("FicRapportFusionDureeSequence", duree(n.DureeSequence()));
  // Sequences added at one end and removed at the other leave the count as it was: the
  // sequences changed all the same.
  const std::int32_t fin = static_cast<std::int32_t>(n.SequencesParJour()) - decalageDebut -
                           static_cast<std::int32_t>(a.SequencesParJour());
  // From 10 sequences to 11 with a shift of 2, fin is 11 - 2 - 10 = -1: two added at the start and
  // one removed at the end.
  if (decalageDebut != 0 || fin != 0) {
    ajouter("FicRapportFusionNbSequences",
            Formater(fusionTexte("FicRapportFusionNbreSequences"),
                     {static_cast<std::int32_t>(n.SequencesParJour()), TexteChangement(decalageDebut), TexteChangement(fin)}));
  }
  if (std::floor(a.DebutAnnee()) != std::floor(n.DebutAnnee())) ajouter("FicRapportFusionDateDebut", date(n.DebutAnnee()));
  if (std::floor(a.FinAnnee()) != std::floor(n.FinAnnee())) ajouter("FicRapportFusionDateFin", date(n.FinAnnee()));
  const auto premier = static_cast<std::int32_t>(n.PremierJourSemaine());
  if (a.PremierJourSemaine() != n.PremierJourSemaine()) ajouter("FicRapportFusionPremierJour", NomJourAPosition(premier, 0, true));
  // Bit j stands for the day j places after the first day of the week, so the same bits name other
  // days once the first day changes; hence the second condition.
  if (a.JoursOuvres != n.JoursOuvres || a.PremierJourSemaine() != n.PremierJourSemaine()) {
    std::string jours;
    for (std::int32_t j = 0; j < 7; ++j)
      if ((n.JoursOuvres >> j & 1u) != 0) jours += (jours.empty() ? "" : ", ") + NomJourAPosition(premier, j, true);
    ajouter("FicRapportFusionJoursOuvres", jours);
  }
  if (Modifications.empty()) Modifications.emplace_back(fusionTexte("FicRapportFusionAucune"), std::string());
}

// ---------------------------------------------------------------------------
// The placement of the copied courses

namespace {

// A copied substitution course on its weeks at its place in this week; one with no week, with
// no place here, or refused there is taken off its weeks (the course goes, and its link with
// it), and the run goes on.
void transfererSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours, const TypeCours& article,
                         std::uint32_t place, bool dansLaSemaine) {
  const TypeDomaineHebdomadaire& semaines = article.DomainePotentiel;
  // Two cases share the cleanup below: a course with no week or no place, thrown here on purpose,
  // and a placement refused by PoserSubstitut. Exceptions of other types pass through to the
  // caller.
  try {
    if (semaines.EstVide() || !dansLaSemaine)
      throw EErreurPoseSubstitut("Fusion impossible : le cours de substitution est hors grille");
    (void)TSubstituts::PoserSubstitut(edt, cours, {}, false, article.Duree, place, semaines);
  } catch (const EErreurPoseSubstitut&) {
    if (ILiensSubstitut* liens = ServicesSubstituts(edt.Contexte(), edt.GetNumeroBase()).Liens)
      Liberer(liens->ModifierDomaineLien(cours, {}));
    TypeDomaineHebdomadaire restant;
    (void)TSubstituts::DeposerSubstitut(edt, cours, TypeDomaineHebdomadaire::AnneeEntiere(), restant, 0);
  }
}

}  // namespace

void TransfererCoursFusion(TContexteApplication& contexte, std::int32_t destination, const TOptionsFusionZoK& options,
                           bool conversion) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, destination);
  TNetBase* base = contexte.BaseExistante(destination);
  if (edt == nullptr || base == nullptr) return;
  const TGrilleSemaine grille = GrilleDeBase(base);
  // Places are numbered across the whole week: 5 days of 20 steps give places 0 to 99, and any
  // value from 100 up means no place on this grid.
  const std::uint32_t places = grille.NombreJours * grille.PasParJour;
  const std::uint8_t mode = conversion ? 8 : 0;
  std::vector<std::uint32_t> listes;
  // Compaction is held back while courses move one by one and released at the end with the list of
  // courses handled here.
  edt->BloquerCompactage();
  // The week-by-week layer holds its updates while the substitution courses come, and places
  // them on this base's grid.
  TEmploiDuTempsParSemaine& parSemaine = TEmploiDuTempsParSemaine::Instance(contexte, destination);
  TServicesSubstituts& substituts = ServicesSubstituts(contexte, destination);
  // The destructor ends the held modification and restores the place count on every exit, an
  // exception included. The old count must be read into this guard before it is replaced below.
  struct TTenue {
    TEmploiDuTempsParSemaine& Edt;
    TServicesSubstituts& Services;
    std::uint32_t Places;
    ~TTenue() {
      Services.NombrePlacesGrille = Places;
      Edt.FinModification();
    }
  } tenue{parSemaine, substituts, substituts.NombrePlacesGrille};
  parSemaine.DebutModification();
  substituts.NombrePlacesGrille = places;
  for (const TypePlaceSouhaitee& p : options.PlacesSouhaitees) {
    TypeCours c;
    if (!TCours::Lire(base, p.Cours, c) || c.Parente == PC_CoursFils) continue;
    if (TSubstituts::EstSubstitut(c.StatutCours)) {
      transfererSubstitut(parSemaine, p.Cours, c, p.Place, p.Place < places);
      continue;
    }
    if (c.StatutCours != SC_EnseignementNormal) continue;
    listes.push_back(p.Cours);
    if (p.Place < places) {
      const TypeRefusPlacement refus =
          PlacerCours(*edt, p.Cours, p.Place, c.Periode, c.DomainePotentiel, 0, mode);
      // A refusal marks this course as failed and the loop goes on, so one conflict does not undo
      // the merge.
      if (refus.Refuse != 0) {
        (void)EchecUnCours(*edt, p.Cours, 0);
      } else {
        // The lock kept: imposed or always placed.
        const std::uint8_t verrou = p.Etat == EC_Impose ? 1 : p.Etat == EC_ToujoursPose ? 2 : 0;
        (void)VerrouillerUnCours(*edt, p.Cours, verrou);
      }
    } else {
      // No place in this week (none in the other base, or one this grid has not): taken off
      // its weeks, then back to not placed when it was not placed there, failed otherwise.
      (void)DeposerUnCours(*edt, p.Cours, TypeDomaineHebdomadaire::AnneeEntiere(), 1);
      (void)EchecUnCours(*edt, p.Cours, p.Etat == EC_NonPlace ? 11 : 0);
    }
  }
  edt->DebloquerCompactage(listes);
}

void TerminerFusion(TContexteApplication& contexte, std::int32_t destination, const TOptionsFusionZoK& options,
                    bool conversion) {
  TNetBase* base = contexte.BaseExistante(destination);
  if (base == nullptr) return;
  if (IServicesMoteur* moteur = ServicesMoteur(contexte, destination)) moteur->RecalculerOccupationAnnuelle(false);
  // Courses come before the two steps below because the relations are derived from them. All this
  // runs inside the transaction, as part of the hook after the merge.
  TransfererCoursFusion(contexte, destination, options, conversion);
  // The class-subject relations follow the courses: those no course justifies go, those the
  // courses call for are made (the engine of the base keeps them).
  if (auto* poids = dynamic_cast<TPoidsMatieres*>(MatieresDesCours(contexte, destination)))
    poids->MettreAJourRelationsClasseMatiere(false);
  // The holiday weeks from the school year and its holidays, without a question.
  (void)MettreAJourSemainesFeriees(base, false, false, 0);
}

void ActualiserApresFusion(TContexteApplication& contexte, std::int32_t numero) {
  TNetBase* base = contexte.BaseExistante(numero);
  if (base == nullptr) return;
  // Runs once the transaction has ended, for a merge and a conversion alike, and rebuilds what
  // derives from the copied records: weeks of the courses, head counts, journeys between sites,
  // occupation and the resources to redraw.
  RecalculerDansDomaineDesCours(contexte, numero);
  RecalculerEffectifs(base);
  TResultatParCode* r = nullptr;
  (void)CreerTrajetsDesSitesExistants(base, &r);
  Liberer(r);
  if (IServicesMoteur* moteur = ServicesMoteur(contexte, numero)) moteur->RecalculerOccupationAnnuelle(false);
  AjouterToutesRessourcesAMettreAJour(contexte, numero);
}

// ---------------------------------------------------------------------------
// The settings of a converted base

namespace {

std::uint32_t conversionLire(const std::uint8_t* octets, std::size_t i) {
  std::uint32_t v = 0;
  // The index counts 32-bit words, so 3 reads bytes 12 to 15. Copying the bytes avoids an
  // unaligned access, since the block is only a byte array.
  std::memcpy(&v, octets + 4 * i, 4);
  return v;
}
void conversionEcrire(std::uint8_t* octets, std::size_t i, std::uint32_t v) { std::memcpy(octets + 4 * i, &v, 4); }

}  // namespace

std::int32_t PlaceConversion(TContexteApplication& contexte, std::int32_t place, std::int32_t ancienne,
                             std::int32_t nouvelle, std::int32_t decalageDebut, std::int32_t pasParSequence) {
  // The place is converted to the new grid's steps, then shifted by the sequences added at the
  // start: a converted 10 with a shift of 2 and 4 steps per sequence gives 18, and a converted 3
  // with a shift of -1 gives 0 instead of -1.
  return std::max(0, TOutilDuree::ConvertirPasEntreBases(contexte, place, ancienne, nouvelle) +
                         decalageDebut * pasParSequence);
}

void ConvertirParametresBase(TContexteApplication& contexte, TNetBaseZoK& ancienne, TNetBaseZoK& nouvelle,
                             std::int32_t decalageDebut) {
  const TypeInfosBase& a = ancienne.Infos();
  TypeInfosBase& n = nouvelle.Infos();
  // The old settings are the starting point and the fields of the new grid are laid over them. The
  // new base's record is written only by the last line, so the conversions in between still see
  // its original grid and an exception leaves it unchanged.
  TypeInfosBase copie = a;
  // The grid stays as the new base was created.
  copie.JoursOuvres = n.JoursOuvres;
  copie.PasParJour = n.PasParJour;
  copie.MinutesParPas = n.MinutesParPas;
  copie.Cardinaux[0] = n.Cardinaux[0];
  copie.Cardinaux[1] = n.Cardinaux[1];
  copie.Cardinaux[2] = n.Cardinaux[2];
  copie.Cardinaux[3] = n.Cardinaux[3];
  copie.Durees[0] = n.Durees[0];
  copie.Sequences = n.Sequences;
  copie.LibellesHoraires = n.LibellesHoraires;
  copie.DemiJoursLibres = n.DemiJoursLibres;
  copie.CodePays = n.CodePays;
  // The school year on the new first day of the week.
  DatesAnneeConversion(a.DebutAnnee(), a.FinAnnee(), static_cast<std::int32_t>(n.PremierJourSemaine()),
                       copie.DebutAnnee(), copie.FinAnnee());
  const std::int32_t P = n.PasParJour, S = static_cast<std::int32_t>(n.PasParSequence());
  const std::int32_t na = ancienne.GetNumero(), nn = nouvelle.GetNumero();
  const auto convertir = [&](std::uint32_t p) {
    return PlaceConversion(contexte, static_cast<std::int32_t>(p), na, nn, decalageDebut, S);
  };
  // The half-day and half-board block: the morning's end, the afternoon's start, four services.
  std::uint8_t* dp = copie.DemiPension.data();
  const bool drapeau = dp[0] != 0;
  std::int32_t finMatin = convertir(conversionLire(dp, 1));
  // A morning that would end at or after the end of the day is cut at half the day: step 10 of 20.
  if (finMatin >= P) finMatin = P / 2;
  std::int32_t debutApresMidi = convertir(conversionLire(dp, 2));
  // An afternoon start outside the day, or at 0, is rebuilt one sequence after the morning's end,
  // or at that very step when no sequence fits.
  if (debutApresMidi > P || debutApresMidi == 0) debutApresMidi = finMatin + S <= P ? finMatin + S : finMatin;
  // With the flag set, at least one sequence must separate the two: morning end 10, afternoon 12
  // and S = 4 move the morning's end to 8. The last test prevents a negative step.
  if (drapeau && finMatin > debutApresMidi - S && S <= debutApresMidi) finMatin = debutApresMidi - S;
  conversionEcrire(dp, 1, static_cast<std::uint32_t>(finMatin));
  conversionEcrire(dp, 2, static_cast<std::uint32_t>(debutApresMidi));
  for (std::size_t service = 0; service < 4; ++service) {
    // After the three leading words each service has 1472 / 4 = 368 words, of which the first two
    // are its first and last steps: service 1 starts at word 371.
    const std::size_t debut = 3 + service * (1472 / 4);
    std::int32_t premiere = convertir(conversionLire(dp, debut));
    std::int32_t derniere = convertir(conversionLire(dp, debut + 1));
    // Two distinct steps can fall on the same one in a coarser grid; the service then keeps a
    // length of one step.
    if (derniere == premiere) derniere = premiere + 1;
    // Each bound that leaves the midday gap returns to its edge: with a gap from 8 to 12, a
    // service from 6 to 10 becomes 8 to 10.
    if (premiere < finMatin || premiere >= debutApresMidi) premiere = finMatin;
    if (derniere <= finMatin || derniere > debutApresMidi) derniere = debutApresMidi;
    conversionEcrire(dp, debut, static_cast<std::uint32_t>(premiere));
    conversionEcrire(dp, debut + 1, static_cast<std::uint32_t>(derniere));
  }
  // The break of each half-day (255: none).
  for (std::size_t demi = 0; demi < 2; ++demi)
    if (copie.InterClasse[demi] != 255)
      copie.InterClasse[demi] = static_cast<std::uint8_t>(std::min(convertir(copie.InterClasse[demi]), std::min(P, 254)));
  // The three pauses at which a change of site is allowed (the third, fifth and seventh values).
  for (std::size_t i : {2u, 4u, 6u}) {
    // The result stays between 1 and P - 1: with 20 steps, 0 becomes 1 and 25 becomes 19.
    std::int32_t p = convertir(conversionLire(copie.ParametresSite.data(), i));
    if (p == 0) p = 1;
    if (p >= P) p = P - 1;
    conversionEcrire(copie.ParametresSite.data(), i, static_cast<std::uint32_t>(p));
  }
  n = copie;
}

// ---------------------------------------------------------------------------
// The run

std::int32_t NumeroBaseLibre(TContexteApplication& contexte) {
  // The current slot is passed over even if its base is not loaded. -1 means that the four slots 0
  // to 3 offer none, and the caller then stops.
  for (std::int32_t n = 0; n <= 3; ++n)
    if (n != contexte.NumeroBaseCourante() && !contexte.BaseExiste(n)) return n;
  return -1;
}

namespace {

// The hooks of the destination base around each phase of the merge.
class TCrochetsFusion : public TObjetEvent {
 public:
  TCrochetsFusion(TContexteApplication& contexte, TNetBase* source, TNetBase* destination, TOptionsFusionZoK& options,
                  IServicesFusion& services, TRapportFusion& rapport)
      : Contexte(contexte), Source(source), Destination(destination), Options(options), Services(services),
        Rapport(rapport) {}

  bool Notification(TObject*, TypeEventId evenement, TObject* objet) override {
    // Events about anything other than merge parameters are ignored. The answer is true in each
    // case: a failure travels as an error added to the parameters, not through the return value.
    auto* parametres = dynamic_cast<TNetParametresFusion*>(objet);
    if (parametres == nullptr) return true;
    const bool avant = evenement == EvenementsNetBase().AvantFusion;
    if (!avant && evenement != EvenementsNetBase().ApresFusion) return true;
    bool reussi = true;
    try {
      // Genre is the kind of run requested (1 a merge, 3 a conversion), while parametres->Genre is
      // the phase being executed, from which Avant and Apres choose their work.
      Genre = parametres->GenreDemande;
      reussi = avant ? Avant(parametres->Genre) : Apres(parametres->Genre);
      // The kinds read the options chosen.
      if (reussi && avant) {
        // The bits are recomputed after each successful phase start, because phase 0 can find
        // different calendars and the window of phase 1 can change the weeks.
        parametres->Options = Options.OptionsBase();
        // The source's substitution courses come with the absences option.
        Options.AvecSubstituts = Options.OptionAbsences != 0;
      }
    } catch (const std::exception& e) {
      // The exception stops here and becomes an ordinary failure; its text is kept for the message
      // shown by fusionExecuter.
      Erreur = e.what();
      reussi = false;
    }
    if (!reussi)
      AjouterErreurFusion(parametres, Creer<TErreur>(avant ? "TNetBaseZoK.FaireAvantFusionnerAvec : Erreur à remplir"
                                                           : "TNetBaseZoK.FaireApresFusionnerAvec : Erreur à remplir"));
    return true;
  }

  std::string Refus;   // the reason shown under "WinFusionImpossible"
  std::string Erreur;  // an exception's text
  // Set when the user closes the options window without choosing; fusionExecuter then stays silent
  // instead of showing an error.
  bool Annule = false;
  bool RapportCree = false;

 private:
  std::uint8_t Genre = 1;
  bool Avant(std::uint8_t phase) {
    // A conversion skips the compatibility check, since its two grids are allowed to differ.
    if (phase == 0 && Genre == 3) return true;
    if (phase == 0) {
      DetecterDonneesQuotidiennes();
      auto* s = dynamic_cast<TNetBaseZoK*>(Source);
      auto* d = dynamic_cast<TNetBaseZoK*>(Destination);
      if (s == nullptr || d == nullptr) return false;
      Refus = VerifierCompatibiliteFusion(s->Infos(), d->Infos(), GrilleDeBase(s).SemainesFeriees,
                                          GrilleDeBase(d).SemainesFeriees, Options);
      if (!Refus.empty()) return false;
      // A week set of the source re-expressed in this base's school year.
      const double ds = s->Infos().DebutAnnee(), fs = s->Infos().FinAnnee();
      const double dd = d->Infos().DebutAnnee(), fd = d->Infos().FinAnnee();
      // The four dates are copied into the function, which therefore keeps working on the values
      // checked here whatever happens later to the settings.
      Options.DecalerDomaine = [ds, fs, dd, fd](TypeDomaineHebdomadaire& semaines) {
        return DecalerDomaineAnnees(semaines, ds, fs, dd, fd);
      };
      return true;
    }
    if (phase == 1) {
      // The establishments' pairing found by their kind in phase 0: a single establishment
      // without national number asks which of this base's establishments receives the data.
      // (The kind's pairing bits are the run's flags 16, 32 and 64.)
      static_assert(FusionEtablissementNumeroChoisi == FusionEtablissementAChoisir);
      Options.Drapeaux |= static_cast<std::uint8_t>(
          Options.DrapeauxEtablissements &
          (FusionEtablissementNumeroChoisi | FusionEtablissementNumeroSource | FusionEtablissementNumeroDestination));
      // The window opens only when there is something to decide. Equal calendars, one clear
      // establishment and no daily data let the merge run without a question.
      const bool fenetre = (Options.Drapeaux & (FusionCalendriersDifferents | FusionPeriodeAChoisir |
                                                FusionEtablissementAChoisir | FusionDonneesQuotidiennes)) != 0;
      if (fenetre && !Services.ChoisirOptions(Options, Source, Destination)) {
        Annule = true;
        return false;
      }
      // After the window and before the copying: the period's name depends on the weeks chosen,
      // and the initial counts on an untouched destination.
      Rapport.Creer(Source, Destination, false, Services.GereEleves(), Services.Previsionnel(), Services.Rencontres());
      Rapport.NomPeriode = NomPeriodeFusion(Destination, Options);
      RapportCree = true;
    }
    if (phase == 3) {
      Rapport.Creer(Source, Destination, true, Services.GereEleves(), Services.Previsionnel(), Services.Rencontres());
      RapportCree = true;
      auto* s = dynamic_cast<TNetBaseZoK*>(Source);
      auto* d = dynamic_cast<TNetBaseZoK*>(Destination);
      if (s == nullptr || d == nullptr) return false;
      ConvertirParametresBase(Contexte, *s, *d, Options.DecalageDebut);
      Rapport.NoterModifications(s->Infos(), d->Infos(), Options.DecalageDebut);
    }
    return true;
  }
  bool Apres(std::uint8_t phase) {
    if (phase == 1 || phase == 3) TerminerFusion(Contexte, Destination->GetNumero(), Options, phase == 3);
    return true;
  }
  void DetecterDonneesQuotidiennes() {
    std::uint32_t n = 0;
    for (std::uint8_t statut : {SC_Remplacement, SC_Annule, SC_Permanence}) n += rapportParStatut(Source, statut);
    TNetGenre* absences = TableDuGenre(Source, "ABSENCE");
    if (n != 0 || (absences != nullptr && absences->NombreArticles() != 0)) Options.Drapeaux |= FusionDonneesQuotidiennes;
  }

  TContexteApplication& Contexte;
  TNetBase* Source;
  TNetBase* Destination;
  TOptionsFusionZoK& Options;
  IServicesFusion& Services;
  TRapportFusion& Rapport;
};

std::string fusionNomBase(const std::string& chemin) { return std::filesystem::path(chemin).stem().string(); }

bool fusionFinitPar(const std::string& texte, std::string_view fin) {
  // The length test keeps the iterator subtraction in range. The comparison ignores case, and the
  // casts are needed because tolower is undefined for negative characters.
  if (texte.size() < fin.size()) return false;
  return std::equal(fin.begin(), fin.end(), texte.end() - static_cast<std::ptrdiff_t>(fin.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                std::tolower(static_cast<unsigned char>(b)); });
}

// The other base's supervisor password asked when it has one (3 attempts).
bool fusionMotDePasse(TNetBase* autre, const std::string& fichier, IServicesFusion& services) {
  const std::uint32_t superviseur = TAccesUtilisateurs::UtilisateurDeCode(autre, CodeSuperviseur);
  // A base without a supervisor or without a password for it opens directly. Cancelling ends at
  // once, and a third wrong password refuses the base.
  if (superviseur == 0 || !TAccesUtilisateurs::AMotDePasse(autre, superviseur)) return true;
  for (int essai = 0; essai < fusionEssaisMotDePasse; ++essai) {
    std::string mot;
    if (!services.DemanderMotDePasse(fichier, mot)) return false;
    if (TAccesUtilisateurs::VerifierMotDePasse(autre, superviseur, mot)) return true;
  }
  return false;
}

}  // namespace

namespace {

// The checks of the other base's file: a forecast structure (merge only), a missing file.
bool fusionFichierAdmis(const std::string& fichier, bool fusion, IServicesFusion& services, const std::string& titre) {
  if (fusion && fusionFinitPar(fichier, ".Str.ZoK")) {
    services.AfficherMessage(fusionTexte("WinFusionImpossibleAvecPrevisionnel"), titre);
    return false;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fichier, ec)) {
    services.AfficherMessage(fusionTexte("WinFichiLabase") + " " + fichier + " " + fusionTexte("WinFichinexistepas"),
                             titre);
    return false;
  }
  return true;
}

// The merge of the other base into the destination in the phase of that kind (1 a merge, 3 a
// conversion), in one transaction of the destination: false, nothing kept, on any error.
bool fusionExecuter(TContexteApplication& contexte, TNetBase* autre, TNetBase* destination, std::uint8_t genre,
                    TOptionsFusionZoK& options, IServicesFusion& services, TRapportFusion& rapport,
                    const std::string& titre) {
  TCrochetsFusion crochets(contexte, autre, destination, options, services, rapport);
  const std::array<TypeEventId, 2> evenements{EvenementsNetBase().AvantFusion, EvenementsNetBase().ApresFusion};
  destination->Abonner(&crochets, evenements);
  // Declared after the hooks, so it is destroyed first: the base never keeps a subscriber that is
  // gone, even after an exception.
  struct TDesabonnement {
    TNetBase* Base;
    TObject* Abonne;
    ~TDesabonnement() { Base->Desabonner(Abonne); }
  } desabonnement{destination, &crochets};

  std::string erreur;
  const bool reussi = EssayerDansTransaction(destination, [&] {
    auto parametres = CreerPossede<TNetParametresFusion>(0, &options);
    parametres->Genre = genre;
    parametres->Correspondances.CreerCorrespondancesFusion();
    TResultat* r = nullptr;
    try {
      r = destination->FusionnerBases(autre, parametres.get());
    } catch (const std::exception& e) {
      erreur = e.what();
      parametres->Correspondances.LibererCorrespondancesFusion();
      return false;
    }
    // The returned error may be the object the parameters also hold; dropping their pointer
    // prevents a second release.
    if (r == parametres->Resultat) parametres->Resultat = nullptr;
    TResultat* reste = nullptr;
    parametres->TransfererResultat(reste);
    // Success needs both to be empty: no error returned and none left among the parameters, where
    // the hooks put theirs.
    const bool sansErreur = r == nullptr && reste == nullptr;
    if (r != nullptr) {
      if (erreur.empty()) erreur = r->Message();
      Liberer(r);
    }
    Liberer(reste);
    parametres->Correspondances.LibererCorrespondancesFusion();
    return sansErreur;
  });
  if (!reussi) {
    // A compatibility refusal comes first, a cancelled window shows nothing, and an exception in a
    // hook is preferred to the general error, which would hide its cause.
    if (!crochets.Refus.empty())
      services.AfficherMessage(fusionTexte(crochets.Refus.c_str()), titre);
    else if (!crochets.Annule)
      services.AfficherMessage(!crochets.Erreur.empty() ? crochets.Erreur : erreur, titre);
    return false;
  }
  rapport.Terminer(destination);
  if (options.CoursAbandonnes != 0)
    rapport.TexteCoursNonImportes =
        Formater(fusionTexte("FicRapportFusionCoursNonImportes"), {std::to_string(options.CoursAbandonnes)});
  if (options.RelationsSallesAbandonnees)
    rapport.TexteRelationsSalles = fusionTexte("FicRapportFusionRelationSallesNonImportees");
  return true;
}

}  // namespace

TBaseSecondaire::~TBaseSecondaire() {
  // The current slot is restored first, even when nothing was opened. Errors on closing are
  // swallowed because an exception must not leave a destructor.
  Contexte.DefinirNumeroBaseCourante(Principale);
  if (Base == nullptr) return;
  try {
    Base->FermerFichiers();
  } catch (...) {
  }
  Base->Free();
}

bool TBaseSecondaire::Ouvrir(const std::string& fichier, IServicesFusion& services, const std::string& titre) {
  const std::int32_t libre = NumeroBaseLibre(Contexte);
  if (libre < 0 || (Base = Contexte.BaseParNumero(libre)) == nullptr) return false;
  try {
    // The file is opened with its own slot as the current one, and the main slot is put back on
    // both paths. After a failure Base stays set, so the destructor closes and releases it.
    Contexte.DefinirNumeroBaseCourante(libre);
    Base->OuvrirBase(fichier, {}, nullptr);
  } catch (const std::exception& e) {
    Contexte.DefinirNumeroBaseCourante(Principale);
    services.AfficherMessage(fusionTexte("WinFusionLectureImpossible") + " " + fichier + "\n" + e.what(), titre);
    return false;
  }
  Contexte.DefinirNumeroBaseCourante(Principale);
  return fusionMotDePasse(Base, fichier, services);
}

bool FusionnerAvecBase(TContexteApplication& contexte, const std::string& fichier, IServicesFusion& services) {
  const std::string titre = fusionTexte("WinFusionImpossible");
  if (!services.EstAdministrateur()) {
    services.AfficherMessage(fusionTexte("WinFusionAdministrateurRequis"), titre);
    return false;
  }
  if (!fusionFichierAdmis(fichier, true, services, titre)) return false;
  const std::int32_t principale = contexte.NumeroBaseCourante();
  TNetBase* destination = contexte.BaseExistante(principale);
  if (destination == nullptr) return false;
  TBaseSecondaire autre(contexte, principale);
  if (!autre.Ouvrir(fichier, services, titre)) return false;

  TOptionsFusionZoK options;
  options.Initialiser();
  TRapportFusion rapport;
  rapport.NomSource = fusionNomBase(fichier);
  rapport.NomDestination = fusionNomBase(destination->GetChemin());
  if (!fusionExecuter(contexte, autre.Base, destination, 1, options, services, rapport, titre)) return false;
  ActualiserApresFusion(contexte, principale);
  services.AfficherRapport(rapport);
  return true;
}

bool ConvertirBase(TContexteApplication& contexte, const std::string& ancien, std::int32_t decalageDebut,
                   const std::string& nouveauFichier, IServicesFusion& services) {
  const std::string titre = fusionTexte("WinFusionConversionImpossible");
  if (!services.PeutEcrire()) {
    services.AfficherMessage(fusionTexte("WinFusionEcritureRequise"), titre);
    return false;
  }
  if (!fusionFichierAdmis(ancien, false, services, titre)) return false;
  const std::int32_t principale = contexte.NumeroBaseCourante();
  auto* nouvelle = dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(principale));
  if (nouvelle == nullptr) return false;
  TBaseSecondaire autre(contexte, principale);
  if (!autre.Ouvrir(ancien, services, titre)) return false;

  TOptionsFusionZoK options;
  options.Initialiser();
  // The number of sequences added at the start of the day, negative when removed; PlaceConversion
  // and the report both use it.
  options.DecalageDebut = decalageDebut;
  options.DecalageHeures = decalageDebut;
  TRapportFusion rapport;
  rapport.NomSource = fusionNomBase(ancien);
  rapport.NomDestination = fusionNomBase(nouveauFichier);
  if (!fusionExecuter(contexte, autre.Base, nouvelle, 3, options, services, rapport, titre)) return false;
  ActualiserApresFusion(contexte, principale);
  // The new base's file is written only by this final save, crash-safe: a failure leaves any
  // file of that name as it was.
  if (TErreur* e = EcrireCopieBase(nouvelle, nouveauFichier)) {
    // The error object belongs to the caller and is freed after its text is shown. The report
    // appears only when the file has been written.
    services.AfficherMessage(e->Message(), titre);
    e->Free();
    return false;
  }
  services.AfficherRapport(rapport);
  return true;
}

}  // namespace brevanor
