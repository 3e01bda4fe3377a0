/*
 * Computes what the lists are sorted by and runs their re-sorts. Teachers, classes, groups, rooms,
 * responsibles and poles are sorted by functions registered in TTrieursListes. Subjects and
 * courses get 32-bit values written into their records, and students get text keys written into
 * the displayed rows. A runner takes the shared TriEnCours flag through TTriGarde, except for the
 * student list, and clears its request or options at the end, so a call refused by the flag leaves
 * its request pending. Course values are computed with the course made current, because some of
 * them come from functions that read the current record, and a father hands its two values to its
 * children.
 */
#include "ui/resources/models/TriListes.h"

#include <cmath>

#include "core/services/Qo.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/administration/Modalites.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Familles.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "platform/Dates.h"
#include "platform/Texte.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ListeResponsables.h"
#include "ui/resources/models/ReglagesListes.h"
#include "ui/resources/models/TextesCours.h"

namespace brevanor {

// Falls back on ServicesDefaut when no services were given, so callers use the reference without
// testing for null.
IServicesTrisListes& TTrisListes::GetServices() { return Services != nullptr ? *Services : ServicesDefaut; }

namespace {

// Display genres of the lists' selections and resource genres of the displays.
constexpr std::uint8_t tlAffMatieres = 1, tlAffProfesseurs = 2, tlAffClasses = 3, tlAffEleves = 4, tlAffGroupes = 5,
                       tlAffSalles = 6, tlAffCours = 7, tlAffResponsables = 17;
constexpr std::uint8_t tlRessourceToutes = 255;

// Marks a runner as running for its life; a runner found running does nothing.
class TTriGarde {
 public:
  // Premier is initialised from the flag before the body raises it, so only the outermost guard
  // sees itself as first. Reading the flag after raising it would make every runner refuse to
  // work.
  explicit TTriGarde(TTrisListes& k) : K(k), Premier(!k.TriEnCours) { k.TriEnCours = true; }
  ~TTriGarde() {
    // A nested guard leaves the flag alone. Otherwise its end would reopen the runners while the
    // outer one is still at work.
    if (Premier) K.TriEnCours = false;
  }
  // A copy would carry Premier along and lower the flag at the end of its own life, before the
  // first guard is finished.
  TTriGarde(const TTriGarde&) = delete;
  TTriGarde& operator=(const TTriGarde&) = delete;
  bool Libre() const { return Premier; }

 private:
  TTrisListes& K;
  bool Premier;
};

// Callers pass closures that hold references to their own locals, so the work has to be finished
// when this returns. A waiting service that kept the closure for later would read dead variables.
void tlExecuter(TTrisListes& k, bool attente, const std::function<void()>& travail) {
  if (attente)
    k.GetServices().ExecuterAvecPatience(travail);
  else
    travail();
}

// A list that keeps its own keys: its settings, request, registered sorter and genres.
struct TGenreTriListe {
  // Pointers to members let one runner, tlTrierListe, read and write the right settings of each
  // list without a switch. A new list of this kind needs only its own constant and a short public
  // function.
  std::uint8_t TReglagesListes::*Critere;
  std::uint8_t TReglagesListes::*Critere2;  // nil: one sort column
  std::uint8_t TReglagesListes::*Requete;
  std::function<void(std::uint8_t)> TTrieursListes::*Trieur;
  // tlTrierListe uses this pointer without testing it when Trieur is nil, so a descriptor must
  // fill one of the two. The function it leads to may still be empty, and then nothing is sorted.
  std::function<void(std::uint8_t, std::uint8_t)> TTrieursListes::*Trieur2;
  std::uint8_t GenreAffichage;
  std::uint8_t GenreRessource;  // tlRessourceToutes: the displays always refreshed
};

constexpr TGenreTriListe tlProfesseurs{&TReglagesListes::CritereTriProfesseurs, nullptr,
                                       &TReglagesListes::ReTriProfesseursAFaire, &TTrieursListes::TrierProfesseurs,
                                       nullptr, tlAffProfesseurs, GenreProfesseur};
constexpr TGenreTriListe tlClasses{&TReglagesListes::CritereTriClasses, nullptr, &TReglagesListes::ReTriClassesAFaire,
                                   &TTrieursListes::TrierClasses, nullptr, tlAffClasses, GenreClasse};
constexpr TGenreTriListe tlGroupes{&TReglagesListes::CritereTriGroupes, nullptr, &TReglagesListes::ReTriGroupesAFaire,
                                   &TTrieursListes::TrierGroupes, nullptr, tlAffGroupes, GenreGroupe};
constexpr TGenreTriListe tlSalles{&TReglagesListes::CritereTriSalles, nullptr, &TReglagesListes::ReTriSallesAFaire,
                                  &TTrieursListes::TrierSalles, nullptr, tlAffSalles, GenreSalle};
constexpr TGenreTriListe tlResponsables{&TReglagesListes::CritereTriResponsables1,
                                        &TReglagesListes::CritereTriResponsables2,
                                        &TReglagesListes::ReTriResponsablesAFaire,
                                        nullptr,
                                        &TTrieursListes::TrierResponsables,
                                        tlAffResponsables,
                                        tlRessourceToutes};

// Only mode 0 calls the registered sorter. Any other mode goes straight to the end, where the
// request is cleared, the list redrawn and the displays refreshed if asked.
void tlTrierListe(TTrisListes& k, TReglagesListes& r, const TGenreTriListe& g, std::uint8_t mode, bool attente,
                  bool actualiser) {
  const TTriGarde garde(k);
  if (!garde.Libre()) return;
  IServicesTrisListes& s = k.GetServices();
  if (mode == 0) {
    // The arguments travel in the closure the waiting window runs.
    const std::uint8_t critere = r.*g.Critere, critere2 = g.Critere2 != nullptr ? r.*g.Critere2 : 0;
    // The sorter is copied: it may register again while it runs.
    if (g.Trieur != nullptr) {
      if (const auto trieur = k.Trieurs.*g.Trieur) tlExecuter(k, attente, [&trieur, critere] { trieur(critere); });
    } else if (const auto trieur = k.Trieurs.*g.Trieur2) {
      tlExecuter(k, attente, [&trieur, critere, critere2] { trieur(critere, critere2); });
    }
  }
  // Cleared after the sorter has run, and also when no sorter is registered or the mode skipped
  // it, so the same request does not come back.
  r.*g.Requete = 0;
  s.RedessinerListe(g.GenreAffichage);
  // The displays are refreshed only when they show the resource genre of this list, or for any
  // genre when the descriptor says tlRessourceToutes. The argument tells whether they are showing
  // courses.
  if (actualiser && (g.GenreRessource == tlRessourceToutes || s.GenreRessourceAffichageCourant() == g.GenreRessource))
    s.ActualiserAffichages(s.GenreAffichageCourant() == tlAffCours);
}

// The position of a record in an index of its table (1 first); 0 when missing.
std::uint32_t tlRang(TNetGenre* table, std::uint32_t numero, std::int32_t index) {
  if (table == nullptr || table->Curseur() == nullptr || numero == 0) return 0;
  return TypeQo::PositionDeArticle(table->Curseur(), numero, index);
}

// Keeps the 32 bits as they are, so a count or rank above 2147483647 comes out negative and
// compares below the others.
std::int32_t tlSigne(std::uint32_t v) { return static_cast<std::int32_t>(v); }

std::uint32_t tlNombre(TNetGenre* table) { return table != nullptr ? table->NombreArticles() : 0; }

// ---- Course values

std::int32_t tlValeurPeriodes(TNetBase* base, const TypeCours& c) {
  // Builds one number from the periods the course cannot meet and from its calendar. A period adds
  // (n - position) squared, so the early ones weigh more and the last one adds nothing. With 4
  // periods, of which the 1st and 3rd are out of reach, the sum is 9 + 1 = 10; a calendar of rank
  // 2 adds 16 * 2, giving 42.
  const std::vector<std::pair<std::uint32_t, TypePeriode>> periodes = TPeriode::Periodes(base, 3);
  const std::int64_t n = static_cast<std::int64_t>(periodes.size());
  double somme = 0;
  std::int64_t position = 0;
  for (const auto& [numero, periode] : periodes) {
    (void)numero;
    ++position;
    // Only a period that is not the full year and has nothing in common with the potential domain
    // of the course counts.
    if (TPeriode::EstAnneeComplete(periode) || !(periode.DomainePeriode & c.DomainePotentiel).EstVide()) continue;
    somme += static_cast<double>((n - position) * (n - position));
  }
  somme += static_cast<double>(n * n) * tlRang(TCalendrier::Table(base), c.Calendrier, 4);
  // Scales the sum down when there are many periods, to hold the result within 32 bits: 40 periods
  // divide it by 100, while 31 divide it by 1.
  if (n > 30) somme /= static_cast<double>((n - 30) * (n - 30));
  return static_cast<std::int32_t>(std::floor(somme));
}

// The result is an order of display, not a frequency: 1 for both weeks, 2 and 3 for A and B, 4 for
// the general case, 5 and 6 for A and B when ChoixSemaine names that same week.
std::int32_t tlValeurFrequence(const TypeCours& c, std::uint32_t place, ISourceColonnesCours& source) {
  switch (c.Periode) {
    case PS_SemaineA: return c.ChoixSemaine == 1 ? 5 : 2;
    case PS_SemaineB: return c.ChoixSemaine == 2 ? 6 : 3;
    case PS_SemaineAB: return 1;
    case PS_SemaineQ:
      // Once placed in the grid, such a course sorts with those of PS_SemaineAB. Until then
      // ChoixSemaine decides, and without a choice it joins the general case, 4.
      if (!CoursNonPlaceDansGrille(place, source.PlacesSemaine())) return 1;
      return c.ChoixSemaine == 1 ? 5 : c.ChoixSemaine == 2 ? 6 : 4;
    default: return 4;
  }
}

std::int32_t tlValeurRepartition(std::uint8_t mode) {
  // Indexed by the mode, giving its place in the sort: mode 2 comes first with 1, mode 7 second
  // with 2. Mode 0 and modes from 8 up count as having no value.
  static constexpr std::int32_t valeurs[8] = {ValeurTriAbsente, 5, 1, 6, 3, 4, 7, 2};
  return mode < 8 ? valeurs[mode] : ValeurTriAbsente;
}

// The smallest rank of the course's resources of a genre over the year; 0 when none.
std::uint32_t tlPlusPetitRang(const std::vector<std::uint32_t>& ressources, TNetGenre* table) {
  std::uint32_t plusPetit = 0;
  for (const std::uint32_t r : ressources) {
    const std::uint32_t rang = tlRang(table, r, 3);
    // A rank of 0 means the resource is not in the index. Without the test it would win as the
    // smallest and hide the real ones.
    if (rang != 0 && (plusPetit == 0 || rang < plusPetit)) plusPetit = rang;
  }
  return plusPetit;
}

// Ranks the audience on a single scale: groups first, then classes, each followed by its own
// parts. If the course has a group with a rank, its classes and parts are not looked at.
std::int32_t tlValeurPublic(TNetBase* base, std::uint32_t cours) {
  std::vector<std::uint32_t> parGenre[NombreGenresRessources];
  TRelationCoursRessource::RessourcesParGenre(base, cours, false, false, TypeDomaineHebdomadaire::AnneeEntiere(),
                                              parGenre, false);
  if (const std::uint32_t g = tlPlusPetitRang(parGenre[GenreGroupe], TAccesGroupes::Table(base)); g != 0)
    return tlSigne(g);
  TNetGenre* classes = TAccesClasses::Table(base);
  TNetGenre* parties = TAccesPartiesDeClasse::Table(base);
  const std::uint64_t groupes = tlNombre(TAccesGroupes::Table(base));
  const std::uint64_t nombreParties = tlNombre(parties);
  // Each class gets a slot of nombreParties + 1 values above the groups, leaving room for its
  // parts. With 10 groups and 20 parts, the class of rank 2 gets 2 * 21 + 10 = 52, its part of
  // rank 5 gets 57 and the class of rank 3 gets 73. The product is done in 64 bits because it can
  // pass 32 bits on a large base.
  const auto rangClasse = [&](std::uint32_t classe) -> std::uint64_t {
    return static_cast<std::uint64_t>(tlRang(classes, classe, 3)) * (nombreParties + 1) + groupes;
  };
  std::uint64_t plusPetit = 0;
  bool trouve = false;
  const auto garder = [&](std::uint64_t rang) {
    if (!trouve || rang < plusPetit) plusPetit = rang;
    trouve = true;
  };
  for (const std::uint32_t classe : parGenre[GenreClasse]) garder(rangClasse(classe));
  // Parts are used only when the course has no class; an unreadable part is skipped and the others
  // still count.
  if (!trouve)
    for (const std::uint32_t partie : parGenre[GenrePartieDeClasse]) {
      TypePartieDeClasse p;
      if (parties == nullptr || !TypeQo::LireArticle(parties->Curseur(), partie, &p)) continue;
      garder(rangClasse(p.Classe) + tlRang(parties, partie, 3));
    }
  if (!trouve) return ValeurTriAbsente;
  // Clipped so that a very large rank sorts with the absent values instead of wrapping round to a
  // negative one.
  return plusPetit >= static_cast<std::uint64_t>(ValeurTriAbsente) ? ValeurTriAbsente
                                                                   : static_cast<std::int32_t>(plusPetit);
}

// Counts back from ValeurTriAbsente, so the later the change, the smaller the value. A change made
// a day and a half after the origin gives ValeurTriAbsente - 1500000. A date before the origin has
// no value.
std::int32_t tlValeurDate(TNetBase* base, double derniereModif) {
  const double premiere = GrilleDeBase(base).DebutAnnee;
  const platform::TDateJMA d = platform::DecoderDate(premiere);
  // The origin is the 1st of July at or before the start of the year: a year starting on 2
  // September 2024 or on 6 January 2025 counts from 1 July 2024.
  const double origine = d.Mois < 7 ? platform::EncoderDate(d.Annee - 1, 7, 1) : platform::EncoderDate(d.Annee, 1, 1);
  // A date that is no number (a damaged record) has no value either.
  if (!std::isfinite(derniereModif) || !(derniereModif >= origine)) return ValeurTriAbsente;
  // The low 32 bits of the count of millionths of a day, however large it is.
  const double compte = std::trunc((derniereModif - origine) * 1000000.0);
  // A finite but enormous date can still overflow to infinity in the multiplication, and fmod of
  // infinity is not a number.
  if (!std::isfinite(compte)) return ValeurTriAbsente;
  // The remainder is taken while still a double, because converting a double beyond the range of
  // the integer type is undefined behaviour.
  const std::uint32_t bas = static_cast<std::uint32_t>(std::fmod(compte, 4294967296.0));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ValeurTriAbsente) - bas);
}

// Gives the value of one course for one column code; an unknown code gives ValeurTriAbsente. The
// course must be the current record of the course table: the head count and the alternation text
// read that record and not the parameter c. Yes-or-no columns give 0 when set, and most of them
// ValeurTriAbsente otherwise.
std::int32_t tlValeurCours(TNetBase* base, ISourceColonnesCours& source, std::uint32_t cours, const TypeCours& c,
                           std::uint8_t code) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  switch (code) {
    case ColCoursBidon: return 0;
    case ColCoursDuree: return tlSigne(c.Duree);
    case ColCoursJourHeure: return tlSigne(TCours::GetPlaceDe(base, c));
    case ColCoursPeriodes: return tlValeurPeriodes(base, c);
    case ColCoursCalendrier: return tlSigne(tlRang(TCalendrier::Table(base), c.Calendrier, 4));
    case ColCoursFractionnable: return c.Fractionnable != 0 ? 0 : ValeurTriAbsente;
    case ColCoursFrequence: return tlValeurFrequence(c, TCours::GetPlaceDe(base, c), source);
    // A failed course gets 0. The other states are reversed, so a higher state gives a smaller
    // value: state 3 gives 2, state 1 gives 4.
    case ColCoursEtat: return c.Etat == EC_EnEchec ? 0 : 5 - static_cast<std::int32_t>(c.Etat);
    case ColCoursNbPlacesPossibles: return tlSigne(source.NombrePlacesPossibles(cours));
    case ColCoursRepartition: return tlValeurRepartition(c.ModeRepartitionReel);
    case ColCoursCouleur: {
      // When the source shows numbers, this column sorts by the course number and the subject's
      // colour is not read.
      if (source.AfficherNumeros()) return tlSigne(cours);
      TypeMatiere m;
      TNetGenre* t = TMatiere::Table(base);
      const std::uint32_t couleur =
          t != nullptr && TypeQo::LireArticle(t->Curseur(), c.Matiere, &m) ? m.CouleurMatiere : 0;
      return couleur == 0 ? ValeurTriAbsente : tlSigne(couleur);
    }
    case ColCoursProf: {
      const std::uint32_t rang = tlPlusPetitRang(
          TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, annee),
          TAccesProfesseurs::Table(base));
      return rang == 0 ? ValeurTriAbsente : tlSigne(rang);
    }
    case ColCoursMatiere: return tlSigne(tlRang(TMatiere::Table(base), c.Matiere, 3));
    case ColCoursClasse: return tlValeurPublic(base, cours);
    case ColCoursEffectif: return tlSigne(EffectifCoursCourant(base, annee));
    case ColCoursGroupeAGenerer: {
      if (source.TexteGroupeAGenerer(cours).empty()) return ValeurTriAbsente;
      const std::vector<std::uint32_t> relations =
          TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, annee);
      if (relations.empty()) return ValeurTriAbsente;
      // The rank is that of the last teacher relation of the course, so without any teacher
      // relation there is nothing to sort on, even if the source gives a group text.
      return tlSigne(tlRang(TRelationCoursRessource::Table(base), relations.back(), 6));
    }
    case ColCoursSalle: {
      const std::uint32_t rang = tlPlusPetitRang(
          TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreSalle, annee),
          TAccesSalles::Table(base));
      return rang == 0 ? ValeurTriAbsente : tlSigne(rang);
    }
    case ColCoursSite: return c.Site == 0 ? ValeurTriAbsente : tlSigne(tlRang(TSite::Table(base), c.Site, 3));
    case ColCoursInterclasse: return c.AvecInterClasse != 0 ? 0 : ValeurTriAbsente;
    case ColCoursDiscipline: {
      TypeDiscipline d;
      // A discipline with an empty name is treated like a missing one, although it has a rank of
      // its own in the index.
      if (!TDiscipline::LireArticle(base, c.Discipline, d) || d.Nom.Longueur == 0) return ValeurTriAbsente;
      return tlSigne(tlRang(TDiscipline::Table(base), c.Discipline, 3));
    }
    // Courses with an alternation take its rank. The others come after them, ordered by their
    // number of weeks, because the number of alternations is added: with 12 alternations, a course
    // whose text starts with 18 gets 30.
    case ColCoursAlt: {
      if (c.Alternance != 0 && c.Alternance != TAlternance::NumeroVide(base))
        return tlSigne(tlRang(TAlternance::Table(base), c.Alternance, 3));
      // The count the alternation text shows for a course without alternation.
      std::string texte;
      TexteAlternanceCoursCourant(base, 0, false, source.Semaines(), texte);
      std::int32_t semaines = 0;
      for (const char ch : texte) {
        // Reads only the leading digits, so anything written after the number is ignored and an
        // empty text counts as 0 weeks.
        if (ch < '0' || ch > '9') break;
        semaines = semaines * 10 + (ch - '0');
      }
      return tlSigne(TAlternance::Nombre(base)) + semaines;
    }
    case ColCoursMod: {
      const std::uint32_t rang = tlRang(TModalite::Table(base), c.Modalite, 3);
      // Rank 1 is treated like a missing rank, so the first record of the index sorts with the
      // courses that have no value.
      return rang <= 1 ? ValeurTriAbsente : tlSigne(rang);
    }
    case ColCoursCoEns: return c.CoEnseignement != 0 ? 0 : 1;
    case ColCoursPond: {
      const std::uint32_t rang = tlRang(TPonderation::Table(base), c.Ponderation, 4);
      return rang == 0 ? ValeurTriAbsente : tlSigne(rang);
    }
    case ColCoursStatusExportMorVane: return c.StatusExportMorVane;
    case ColCoursStatusExportSTSWEB: {
      if (c.StatutCours != SC_EnseignementNormal) return ValeurTriAbsente;
      std::uint8_t genre = 0;
      std::uint32_t drapeaux = 0;
      source.ControleSTSWEB(cours, genre, drapeaux);
      // The order of the tests decides when several flags are set. Flags 0x14 contain 0x04, which
      // is in the mask 0x22C, so the result is 2 although 0x10 is set too. Flags 0x10 alone give
      // 3, any other flag gives 1 and no flag gives 0.
      if ((drapeaux & 0x22Cu) != 0) return 2;
      if ((drapeaux & 0x10u) != 0) return 3;
      return drapeaux != 0 ? 1 : 0;
    }
    case ColCoursImpressionMonoBloc:
      // Only the three low bits take part in the sort; higher bits of the field are ignored.
      return c.StatutCours == SC_EnseignementNormal ? (c.ImpressionMonoBloc & 0x07) : ValeurTriAbsente;
    case ColCoursImpressionSeancesprofs:
      return c.StatutCours == SC_EnseignementNormal ? c.TypeImpressionSeances : ValeurTriAbsente;
    case ColLibelleCours: {
      const std::uint32_t rang = tlRang(TableLibelleCours(base), c.LibelleCours, 3);
      return rang == 0 ? ValeurTriAbsente : tlSigne(rang);
    }
    case ColDateDerniereModifCours: return tlValeurDate(base, c.DerniereModif);
    default: return ValeurTriAbsente;
  }
}

// Writes the two values into a course record (view state: straight into the table).
void tlEcrireValeurs(TNetGenre* t, std::uint32_t cours, const TypeCours& valeurs) {
  // The record is read again and only its two values are replaced. Writing the caller's record
  // would overwrite a child with the fields of its father.
  TypeCours c;
  if (!TypeQo::LireArticle(t->Curseur(), cours, &c)) return;
  // Skips the write when nothing changes, which spares most writes when a list is sorted again on
  // the same columns.
  if (c.ValeurTri1 == valeurs.ValeurTri1 && c.ValeurTri2 == valeurs.ValeurTri2) return;
  c.ValeurTri1 = valeurs.ValeurTri1;
  c.ValeurTri2 = valeurs.ValeurTri2;
  (void)TypeQo::Modifier(t->Curseur(), cours, &c);
  // When the cursor stands on the record just written, it is read again so that its buffer does
  // not keep the old values.
  if (TypeQo::ArticleCourant(t->Curseur()) == cours) (void)TypeQo::Relire(t->Curseur());
}

// The values of a course that is not a child (made current) on the levels asked, written, and
// given to its children; the course stays current.
void tlRecalculer(TNetBase* base, TNetGenre* t, ISourceColonnesCours& source, std::uint32_t cours, bool niveau1,
                  bool niveau2, std::uint8_t code1, std::uint8_t code2) {
  TypeCours c;
  // Moving to the course comes first, since tlValeurCours needs it current. If the move or the
  // read fails, nothing is written.
  if (!t->AllerA(cours) || !TCours::Lire(base, cours, c)) return;
  // A level that is not asked keeps the value just read from the record, and that stored value is
  // also what the children receive.
  if (niveau1) c.ValeurTri1 = tlValeurCours(base, source, cours, c, code1);
  if (niveau2) c.ValeurTri2 = tlValeurCours(base, source, cours, c, code2);
  tlEcrireValeurs(t, cours, c);
  // Writing the children may leave the cursor elsewhere, hence the return to the father at the
  // end. Other courses have nobody to pass their values to.
  if (c.Parente != PC_CoursPere) return;
  // The children carry their father's two values.
  for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) tlEcrireValeurs(t, fils, c);
  (void)t->AllerA(cours);
}

// ---- Student keys

std::string tlCle(std::string texte, bool absenteSiVide) {
  // With absenteSiVide an empty text becomes the absent key. Without it the key stays empty, which
  // compares before every other text.
  if (texte.empty() && absenteSiVide) return CleTriAbsente;
  return platform::PremiersCaracteres(texte, LongueurCleTriListeEleves);
}

// Year, month and day in that order make the alphabetical order of the keys the order of the
// dates: 3 February 2010 gives 20100203. A zero date gives an empty text, which the callers turn
// into the absent key.
std::string tlDate(double date) { return date != 0 ? platform::FormaterDate("yyyymmdd", date) : std::string(); }

bool tlResponsableConvoque(TNetBase* base, std::uint32_t eleve) {
  TypeResponsablesEleve r;
  if (TResponsablesEleve::PourEleve(base, eleve, &r) == 0) return false;
  // A flag counts only if the responsible it belongs to exists, so one left behind on an empty
  // place is ignored.
  return (r.Responsable1 != 0 && r.Responsable1Convoque == 1) || (r.Responsable2 != 0 && r.Responsable2Convoque == 1);
}

}  // namespace

// ---- Runners

void TrierListeProfesseurs(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser) {
  tlTrierListe(k, r, tlProfesseurs, mode, attente, actualiser);
}
void TrierListeClasses(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser) {
  tlTrierListe(k, r, tlClasses, mode, attente, actualiser);
}
void TrierListeGroupes(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser) {
  tlTrierListe(k, r, tlGroupes, mode, attente, actualiser);
}
void TrierListeSalles(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser) {
  tlTrierListe(k, r, tlSalles, mode, attente, actualiser);
}
void TrierListeResponsables(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser) {
  tlTrierListe(k, r, tlResponsables, mode, attente, actualiser);
}

void TrierListePoles(TTrisListes& k, TReglagesListes& r, std::uint8_t cible, bool attente) {
  const TTriGarde garde(k);
  if (!garde.Libre()) return;
  // Target 0 sorts by the criterion of the list and target 1 by that of the printing. Any other
  // target only clears the request, and nothing is redrawn here.
  if (cible <= 1 && k.Trieurs.TrierPoles) {
    const std::uint8_t critere = cible == 0 ? r.CritereTriPoles : r.CritereTriPolesImpression;
    const auto trieur = k.Trieurs.TrierPoles;
    tlExecuter(k, attente, [&trieur, critere] { trieur(critere); });
  }
  r.ReTriPolesAFaire = 0;
}

// ---- Subjects

std::int32_t ValeurTriMatiere(TNetBase* base, IServicesTrisListes& services, std::uint32_t matiere, std::uint8_t code,
                              std::int32_t inchangee) {
  TNetGenre* t = TMatiere::Table(base);
  TypeMatiere m;
  if (t == nullptr || !TypeQo::LireArticle(t->Curseur(), matiere, &m)) return inchangee;
  switch (code) {
    case 1: return tlSigne(m.CouleurMatiere);
    case 2: return tlSigne(tlRang(t, matiere, 4));
    case 3: return tlSigne(tlRang(t, matiere, 3));
    case 4:
      // The empty discipline has a record and a rank, but has to sort with the absent values.
      if (m.Discipline == TDiscipline::NumeroVide(base)) return ValeurTriAbsente;
      return tlSigne(tlRang(TDiscipline::Table(base), m.Discipline, 3));
    case 5: return tlSigne(m.EffectifParGroupe);
    case 6: {
      const std::uint32_t famille = services.FamilleMatiere(matiere);
      return famille == 0 ? ValeurTriAbsente : tlSigne(tlRang(TableFamille(base), famille, 3));
    }
    default: return inchangee;
  }
}

void TrierListeMatieres(TTrisListes& k, TReglagesListes& r, TNetBase* base, std::uint8_t cible, bool attente,
                        bool actualiser) {
  const TTriGarde garde(k);
  if (!garde.Libre()) return;
  // Targets 0 and 1 choose which criterion becomes the current one. Any other target sorts again
  // on the criterion already in use.
  if (cible == 0) r.CritereTriMatieresCourant = r.CritereTriMatieres;
  if (cible == 1) r.CritereTriMatieresCourant = r.CritereTriMatieresImpression;
  r.ReTriMatieresAFaire = 1;
  IServicesTrisListes& s = k.GetServices();
  TNetGenre* t = TMatiere::Table(base);
  if (t != nullptr && t->Curseur() != nullptr) {
    const std::uint8_t code = r.CritereTriMatieresCourant;
    tlExecuter(k, attente, [&] {
      const TPositionGardee position(t);
      // The numbers are gathered before the first write, so that modifying records cannot disturb
      // the walk along the index.
      std::vector<std::uint32_t> matieres;
      for (bool ok = TypeQo::Premier(t->Curseur(), 3); ok; ok = TypeQo::Suivant(t->Curseur(), 3))
        matieres.push_back(TypeQo::ArticleCourant(t->Curseur()));
      // Starts at 1: the first subject along index 3 is left out and keeps its stored value.
      for (std::size_t i = 1; i < matieres.size(); ++i) {
        TypeMatiere m;
        if (!TypeQo::LireArticle(t->Curseur(), matieres[i], &m)) continue;
        const std::int32_t valeur = ValeurTriMatiere(base, s, matieres[i], code, tlSigne(m.ValeurTriMatiere));
        if (static_cast<std::uint32_t>(valeur) == m.ValeurTriMatiere) continue;
        m.ValeurTriMatiere = static_cast<std::uint32_t>(valeur);
        (void)TypeQo::Modifier(t->Curseur(), matieres[i], &m);
      }
    });
  }
  s.RedessinerListe(tlAffMatieres);
  r.ReTriMatieresAFaire = 0;
  if (actualiser && s.GenreAffichageCourant() == tlAffMatieres) s.ActualiserAffichages(false);
}

// ---- Courses

std::int32_t ValeurColonneCoursCode(TNetBase* base, ISourceColonnesCours& source, std::uint8_t code) {
  // Without a base, a current course or a readable record, the result is ValeurTriAbsente.
  const std::uint32_t cours = base != nullptr ? TCours::Courant(base) : 0;
  TypeCours c;
  if (cours == 0 || !TCours::Lire(base, cours, c)) return ValeurTriAbsente;
  return tlValeurCours(base, source, cours, c, code);
}

std::int32_t ValeurColonneCours(TNetBase* base, ISourceColonnesCours& source, std::string_view identifiant) {
  return ValeurColonneCoursCode(base, source, colonnes::NumeroColonneCours(identifiant));
}

// Recomputes the levels named in options for all the courses and then sets options to 0 through
// the reference. With options at 0 it returns at once. If another sort is running it also returns,
// but leaves options set, so the request is not lost.
void TrierListeCours(TTrisListes& k, TNetBase* base, ISourceColonnesCours& source, std::uint8_t& options,
                     std::uint8_t code1, std::uint8_t code2, bool actualiser, bool garderSelection, bool attente) {
  if (options == 0) return;
  const TTriGarde garde(k);
  if (!garde.Libre()) return;
  IServicesTrisListes& s = k.GetServices();
  TNetGenre* t = base != nullptr ? TCours::Table(base) : nullptr;
  if (t != nullptr && t->Curseur() != nullptr) {
    // The current course and, if asked, the selection of the course sheets are noted before the
    // work, which moves the cursor through the whole table, and put back after it.
    const std::uint32_t courant = TCours::Courant(base);
    std::vector<std::uint32_t> fiche;
    if (garderSelection) fiche = s.CopierSelectionFicheCours();
    const bool niveau1 = (options & OptionTriNiveau1) != 0, niveau2 = (options & OptionTriNiveau2) != 0;
    tlExecuter(k, attente, [&] {
      std::vector<std::uint32_t> numeros;
      for (bool ok = TypeQo::Premier(t->Curseur(), 0); ok; ok = TypeQo::Suivant(t->Curseur(), 0))
        numeros.push_back(TypeQo::ArticleCourant(t->Curseur()));
      for (const std::uint32_t cours : numeros) {
        TypeCours c;
        // Children are passed over because tlRecalculer gives them their values along with their
        // father; computing them here would replace the father's values by their own.
        if (TCours::Lire(base, cours, c) && c.Parente != PC_CoursFils)
          tlRecalculer(base, t, source, cours, niveau1, niveau2, code1, code2);
      }
    });
    if (garderSelection) s.AfficherCoursDansFiches(fiche);
    if (courant != 0) (void)t->AllerA(courant);
  }
  options = 0;
  if (actualiser) s.RedessinerListe(tlAffCours);
}

// Brings one course up to date without the running flag, the waiting window or a redraw. Asked for
// a child, it computes the father, so all the children of that father are updated too.
void RecalculerValeursTriCours(TNetBase* base, ISourceColonnesCours& source, std::uint32_t cours, std::uint8_t options,
                               std::uint8_t code1, std::uint8_t code2) {
  TNetGenre* t = base != nullptr ? TCours::Table(base) : nullptr;
  TypeCours c;
  if (t == nullptr || t->Curseur() == nullptr || options == 0 || !TCours::Lire(base, cours, c)) return;
  const TPositionGardee position(t);
  // A child carries its father's values: its father is computed.
  const std::uint32_t porteur = c.Parente == PC_CoursFils ? c.CoursPere : cours;
  tlRecalculer(base, t, source, porteur, (options & OptionTriNiveau1) != 0, (options & OptionTriNiveau2) != 0, code1,
               code2);
}

// Only the levels in changes get a new column and are recomputed. When level 2 alone changes,
// level 1 keeps both its column and the values already in the records.
void ChangerTriListeCours(TTrisListes& k, TReglagesListes& r, TNetBase* base, ISourceColonnesCours& source,
                          std::uint8_t changes, std::string_view colonne1, std::string_view colonne2) {
  r.OptionsTriCours = 0;
  if ((changes & OptionTriNiveau1) != 0) {
    r.CritereTriCours1 = colonnes::NumeroColonneCours(colonne1);
    r.OptionsTriCours |= OptionTriNiveau1;
  }
  if ((changes & OptionTriNiveau2) != 0) {
    r.CritereTriCours2 = colonnes::NumeroColonneCours(colonne2);
    r.OptionsTriCours |= OptionTriNiveau2;
  }
  TrierListeCours(k, base, source, r.OptionsTriCours, r.CritereTriCours1, r.CritereTriCours2, true, true, true);
}

// The two functions given to the engine hold references to k, r and source and the pointer base,
// so all of these must live as long as the engine can call them. The sort columns are read at each
// call, so a later change of column is followed.
void InstallerTrisMoteur(TContexteMoteur& moteur, TTrisListes& k, TReglagesListes& r, TNetBase* base,
                         ISourceColonnesCours& source) {
  moteur.TrierListeCours = [&k, &r, base, &source](std::uint8_t mode) {
    // The engine's mode is used directly as the set of levels to recompute, so a mode of 0 sorts
    // nothing.
    r.OptionsTriCours = mode;
    TrierListeCours(k, base, source, r.OptionsTriCours, r.CritereTriCours1, r.CritereTriCours2, true, true, true);
  };
  moteur.ColonnesTriListeCours = [&r] { return std::pair<std::uint8_t, std::uint8_t>(r.CritereTriCours1, r.CritereTriCours2); };
}

// ---- Students

std::string CleTriEleveCode(TNetBase* base, ITextesTriEleves& textes, std::uint32_t eleve, std::uint8_t code) {
  TypeEleve e;
  if (!TEleve::LireArticle(base, eleve, e)) return CleTriAbsente;
  switch (code) {
    case 1: return tlCle(LireTexteCourt(&e.Nom), false);
    case 2: return tlCle(LireTexteCourt(&e.Prenom), true);
    case 3: return tlCle(tlDate(e.Date), true);
    case 4: return tlCle(textes.TexteSexe(eleve), false);
    case 5: return tlCle(textes.TexteClasse(eleve), true);
    case 6: return tlCle(textes.TexteMajeur(eleve), true);
    case 7: return tlCle(LireTexteCourt(&e.NumeroNational), true);
    case 8: return tlCle(textes.TexteFormation(eleve), true);
    case 9: return tlCle(textes.TexteOptions(eleve), true);
    case 10: case 11: case 12:
      // Codes 10, 11 and 12 ask for options 1, 2 and 3.
      return tlCle(textes.TexteOption(eleve, static_cast<std::uint8_t>(code - 9)), true);
    case 14: return tlCle(textes.TexteGroupes(eleve), true);
    case 15: return tlCle(textes.NomFamille(eleve), true);
    case 16: return tlCle(textes.TexteDelegue(eleve), true);
    case 17: return tlCle(textes.TexteRegime(eleve), false);
    case 18: return tlCle(textes.TexteRegimeSortie(eleve), false);
    case 19: return tlCle(tlDate(e.DateSortieEtablissement), true);
    default: return CleTriAbsente;
  }
}

std::string CleTriEleve(TNetBase* base, ITextesTriEleves& textes, std::string_view identifiant) {
  TNetGenre* t = base != nullptr ? TEleve::Table(base) : nullptr;
  const std::uint32_t eleve = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  return CleTriEleveCode(base, textes, eleve, colonnes::NumeroColonneEleve(identifiant));
}

// Fills the keys of the rows but does not reorder them. A row whose student is no longer in the
// table keeps its old keys. The options are cleared even when there are no rows.
void TrierTableEleves(TNetBase* base, ITextesTriEleves& textes, std::vector<TLigneTriEleve>* lignes,
                      std::uint8_t& options, std::uint8_t code1, std::uint8_t code2, std::uint8_t typeGroupe) {
  if (options == 0) return;
  TNetGenre* t = base != nullptr ? TEleve::Table(base) : nullptr;
  if (lignes != nullptr && t != nullptr) {
    const TPositionGardee position(t);
    for (TLigneTriEleve& l : *lignes) {
      if (!t->AllerA(l.Eleve)) continue;
      // For the TypeGroupeRENC group type, level 1 ignores its column and splits the rows in two:
      // students with a summoned responsible get a fixed key, the others the absent key. Level 2
      // still follows its own column.
      if ((options & OptionTriNiveau1) != 0)
        l.Cle1 = typeGroupe == TypeGroupeRENC ? (tlResponsableConvoque(base, l.Eleve) ? "aaaa" : CleTriAbsente)
                                              : CleTriEleveCode(base, textes, l.Eleve, code1);
      if ((options & OptionTriNiveau2) != 0) l.Cle2 = CleTriEleveCode(base, textes, l.Eleve, code2);
    }
  }
  options = 0;
}

// Takes no running flag. Without displayed rows the options are cleared all the same, and the list
// is not redrawn.
void TrierListeEleves(TTrisListes& k, TNetBase* base, ITextesTriEleves& textes, std::uint8_t& options,
                      std::uint8_t code1, std::uint8_t code2, std::uint8_t typeGroupe) {
  if (options == 0) return;
  const bool table = k.LignesAffichageEleves != nullptr;
  TrierTableEleves(base, textes, k.LignesAffichageEleves, options, code1, code2, typeGroupe);
  if (table) k.GetServices().RedessinerListe(tlAffEleves);
}

// Works as for the courses: a level that is not in changes keeps its column and the keys already
// in the rows.
void ChangerTriListeEleves(TTrisListes& k, TReglagesListes& r, TNetBase* base, ITextesTriEleves& textes,
                           std::uint8_t changes, std::string_view colonne1, std::string_view colonne2,
                           std::uint8_t typeGroupe) {
  r.OptionsTriEleves = 0;
  if ((changes & OptionTriNiveau1) != 0) {
    r.CritereTriEleves1 = colonnes::NumeroColonneEleve(colonne1);
    r.OptionsTriEleves |= OptionTriNiveau1;
  }
  if ((changes & OptionTriNiveau2) != 0) {
    r.CritereTriEleves2 = colonnes::NumeroColonneEleve(colonne2);
    r.OptionsTriEleves |= OptionTriNiveau2;
  }
  TrierListeEleves(k, base, textes, r.OptionsTriEleves, r.CritereTriEleves1, r.CritereTriEleves2, typeGroupe);
}

// ---- Registrations and re-sorts after a change

void EnregistrerTriResponsables(TTrieursListes& trieurs, TContenuListe& contenu) {
  // The registered function keeps a reference to contenu, which must therefore outlive the
  // registration. The shared state receives the columns and drops its pending sort before the
  // sorting starts.
  trieurs.TrierResponsables = [&contenu](std::uint8_t critere1, std::uint8_t critere2) {
    TEtatTriResponsables& etat = EtatTriResponsables();
    etat.ColonneTri1 = critere1;
    etat.ColonneTri2 = critere2;
    etat.TriAFaire = false;
    TrierContenuResponsables(contenu, critere1, critere2);
  };
}

// Called with the column whose content changed, it sorts again only if the list of that genre is
// sorted on it, and does not ask for a refresh of the displays. Genres other than subjects,
// teachers and students are ignored.
void TrierListeSiTrieeSur(TTrisListes& k, TReglagesListes& r, TNetBase* base, ITextesTriEleves& textes,
                          std::uint8_t genre, int colonne, std::uint8_t typeGroupe) {
  switch (genre) {
    case tlAffMatieres:
      if (r.CritereTriMatieres == colonne) TrierListeMatieres(k, r, base, 0, true, false);
      break;
    case tlAffProfesseurs:
      if (r.CritereTriProfesseurs == colonne) TrierListeProfesseurs(k, r, 0, true, false);
      break;
    case tlAffEleves:
      // The matching levels are added to those already pending rather than replacing them. If
      // neither level matches and none is pending, the options stay at 0 and the call below
      // returns at once.
      if (r.CritereTriEleves1 == colonne) r.OptionsTriEleves |= OptionTriNiveau1;
      if (r.CritereTriEleves2 == colonne) r.OptionsTriEleves |= OptionTriNiveau2;
      TrierListeEleves(k, base, textes, r.OptionsTriEleves, r.CritereTriEleves1, r.CritereTriEleves2, typeGroupe);
      break;
    default: break;
  }
}

}  // namespace brevanor
