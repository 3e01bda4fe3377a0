/*
 * Builds a teacher's service in memory and turns it into display texts. Calculer copies the stored
 * durations, derives the HSA from them, then has the teaching table, the AHE relations and, if
 * asked, the choice lists filled. The table comes from a visit of the teacher's courses: a course
 * gives one provisional line, which is merged into an equal line or appended, and sorting and
 * totals follow once the visit ends. The text methods format what those steps left in the members,
 * so they need a prior calculation and must be given the same base. Record numbers, not names,
 * decide which lines are equal.
 */
#include "ui/sheets/teachers/models/EnseignementProfesseur.h"

#include <algorithm>
#include <set>

#include "core/objects/DomaineHebdomadaire.h"
#include "kernel/Traduire.h"
#include "model/administration/HeuresAHE.h"
#include "model/administration/ListesLibellees.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/establishment/Statuts.h"
#include "model/orders/Genres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/InfosProfesseurs.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TRel = TRelationCoursRessource;

// One minute as a fraction of a day (24 x 60 = 1440), the margin used by TexteLigneHSA on both
// sides of zero.
constexpr double epMinute = 1.0 / 1440.0;

std::string epCle(std::string_view cle) { return TraduireOuCle(cle); }

// The limit counts characters, not bytes, so an accented letter weighs one and is not split. The
// cut falls wherever the limit does, possibly inside a name.
std::string epCouper(std::string texte) {
  if (platform::NombreCaracteres(texte) > LongueurTextesEnseignement)
    texte = platform::PremiersCaracteres(texte, LongueurTextesEnseignement);
  return texte;
}

// A text made of blanks becomes empty: the search then gives npos, and erasing npos characters
// from 0 removes everything.
std::string epSansBlancsAGauche(std::string texte) {
  texte.erase(0, texte.find_first_not_of(' '));
  return texte;
}

// The separator depends on the text already gathered, so the first part gets none: "" then "A"
// then "B" gives "A", then "A, B".
void epJoindre(std::string& texte, const std::string& partie) {
  if (!texte.empty()) texte += ", ";
  texte += partie;
}

// The groups, classes and parts the teacher teaches in the course: those of the course that
// belong to the teacher's side of it; then a group of the course whose components are all
// there replaces them.
void epRessourcesEnseignees(TNetBase* base, std::uint32_t cours, std::uint32_t professeur,
                            std::set<std::uint32_t> (&parGenre)[NombreGenresRessources]) {
  // Both collections add to the same side, first the groups, then the classes and parts, over the
  // whole year. The loop below intersects that side with the course's own resources, so a class
  // the teacher has elsewhere cannot enter this course's line.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  TypeElementsDesCours cote;
  CollecterElementsDesCours(base, ECGroupes, cours, professeur, true, cote, annee, GenreProfesseur);
  CollecterElementsDesCours(base, ECClassesEtParties, cours, professeur, false, cote, annee, GenreProfesseur);
  for (const std::uint8_t g : {GenreGroupe, GenreClasse, GenrePartieDeClasse})
    for (const std::uint32_t n : TRel::RessourcesDuCoursDeGenreSurDomaine(base, cours, g, annee))
      if (cote.RessourcesParGenre[g].count(n) != 0) parGenre[g].insert(n);
  // Copied into a set first, so the groups are tried in increasing number and once each, whatever
  // the relation order. The order matters because a replacement changes what the next group finds.
  std::set<std::uint32_t> groupesDuCours;
  for (const std::uint32_t n : TRel::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, annee))
    groupesDuCours.insert(n);
  for (const std::uint32_t groupe : groupesDuCours) {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> composantes;
    (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [&](std::uint8_t g, std::uint32_t c) {
      composantes.emplace_back(g, c);
      return 0u;
    });
    // Needed because all_of is true on an empty list: without this test a group with no components
    // would be added to the teacher's resources.
    if (composantes.empty()) continue;
    // The genre is checked against the array size before it serves as an index into parGenre.
    const bool toutes = std::all_of(composantes.begin(), composantes.end(), [&](const auto& c) {
      return c.first < NombreGenresRessources && parGenre[c.first].count(c.second) != 0;
    });
    if (!toutes) continue;
    // The group takes the place of its components, so names and head counts do not count the same
    // pupils twice. Example: with classes 1 and 2 taught and group 5 made of both, the result is
    // group 5 alone. A later group that also needs class 1 no longer finds it and is not added.
    parGenre[GenreGroupe].insert(groupe);
    for (const auto& [g, c] : composantes) parGenre[g].erase(c);
  }
}

// Strict order for the sort: subject number, then names by the locale's collation, then
// coefficient. Lines equal on all three keep the order in which their courses were visited, since
// the sort is stable.
bool epAvant(const TLigneEnseignementProfesseur& a, const TLigneEnseignementProfesseur& b) {
  if (a.Matiere != b.Matiere) return a.Matiere < b.Matiere;
  if (const int c = platform::ComparerTexteLocale(a.Noms, b.Noms); c != 0) return c < 0;
  return a.Coefficient < b.Coefficient;
}

}  // namespace

// The sign is tested before the cast; otherwise -1, the value of an empty selection, would become
// a huge index.
std::uint32_t TChoixPoste::Numero(std::int32_t i) const {
  return i >= 0 && static_cast<std::size_t>(i) < Items.size() ? Items[static_cast<std::size_t>(i)].second : 0;
}

// The first match wins. A value of 0 selects the leading none item in the lists that give it
// number 0, and gives -1 in a list without such an item.
std::int32_t ItemDeValeur(const TChoixPoste& choix, std::uint32_t valeur) {
  for (std::size_t i = 0; i < choix.Items.size(); ++i)
    if (choix.Items[i].second == valeur) return static_cast<std::int32_t>(i);
  return -1;
}

std::string HeuresEtMinutes(TDuree duree) {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(duree, texte);
  return texte;
}

// The two bits are independent. Example with 18 h weighted, a quota of 15 h, 1 h of AHE and 2 h of
// discharge: setting 0 gives 3 h, setting 1 gives 5 h, setting 2 gives 4 h and setting 3 gives 6
// h.
TDuree CalculerHSA(TDuree occupationPonderee, TDuree quotiteService, TDuree ahe, TDuree decharge,
                   std::uint8_t gestionAHE) {
  TDuree hsa = occupationPonderee - quotiteService;
  if ((gestionAHE & 0x02) != 0) hsa = hsa + ahe;
  if ((gestionAHE & 0x01) != 0) hsa = hsa + decharge;
  return hsa;
}

// The shortfall is tested first, then the surplus; what remains lies strictly between the two
// one-minute bounds and reads as complete, so rounding residue does not show as overtime.
std::string TexteLigneHSA(TDuree hsa) {
  const std::string titre = epCle("FicAffInfosProfesseurEnseignementTitreHSA");
  if (TDuree::InferieurOuEgal(hsa, -epMinute))
    return titre + epCle("FicAffInfosProfesseurEnseignementSIncomplet") + " (" + HeuresEtMinutes(hsa) + ")";
  if (TDuree::SuperieurOuEgal(hsa, epMinute)) return titre + HeuresEtMinutes(hsa);
  return titre + epCle("FicAffInfosProfesseurEnseignementSComplet");
}

// A null base or an unreadable teacher follows the same path as a real one, with zero durations
// and an empty comment, so values of the teacher shown before do not linger.
void TEnseignementProfesseur::Calculer(TNetBase* base, std::uint32_t professeur,
                                       const TOptionsEnseignementProfesseur& options, bool avecChoix) {
  Options = options;
  TypeProfesseur p;
  const bool existe = base != nullptr && TAccesProfesseurs::LireArticle(base, professeur, p);
  QuotiteService = TDuree(existe ? p.QuotiteService : 0);
  DureeComplementaireService = TDuree(existe ? p.DureeComplementaireService : 0);
  Commentaire = existe ? LireTexteCourt(&p.Commentaire) : std::string();
  OccupationPonderee = TDuree(existe ? TAccesProfesseurs::GetOccupationPonderee(base, professeur) : 0);
  AHE = TDuree(existe ? TAccesProfesseurs::GetAHE(base, professeur) : 0);
  Decharge = TDuree(existe ? TAccesProfesseurs::GetDecharge(base, professeur) : 0);
  // Must follow the reading of the three durations above. The weighted occupation comes from the
  // teacher's accessor, not from the totals of the table computed below.
  HSA = CalculerHSA(OccupationPonderee, QuotiteService, AHE, Decharge, options.GestionAHE);
  // Number 0 stands for a missing teacher: both calls clear their lists first and then stop.
  CalculerHeuresEnseignement(base, existe ? professeur : 0, options);
  CalculerActivitesComplementaires(base, existe ? professeur : 0);
  // Without the choice lists, those of an earlier calculation stay as they were.
  if (!avecChoix) return;
  if (existe) RemplirChoix(base, professeur);
  else Disciplines = Fonctions = NaturesSupport = Statuts = Supports = EtablissementsVS = TChoixPoste{};
}

// Can be called alone to refresh the table, for instance after a change of option. Lines and
// totals are reset before any test, so an early return leaves an empty table. The HSA and the
// other durations are not touched.
void TEnseignementProfesseur::CalculerHeuresEnseignement(TNetBase* base, std::uint32_t professeur,
                                                         const TOptionsEnseignementProfesseur& options) {
  Options = options;
  Lignes.clear();
  TotalHeuresEnseignement = TotalHeuresPonderation = TDuree(0);
  if (base == nullptr || professeur == 0 || !TAccesProfesseurs::Existe(base, professeur)) return;
  TPositionGardee gardeCours(TCours::Table(base));
  TPositionGardee gardeRelations(TRel::Table(base));
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  std::vector<TLigneEnseignementProfesseur> lignes;
  (void)TRel::PourChaqueCoursDeRessourceSurDomaine(
      base, GenreProfesseur, professeur, SC_EnseignementNormal, annee, OptionsVisiteAucune,
      [&](const TVisiteCours& v) {
        TypeCours cours;
        // An unreadable course or one marked as a father course makes no line. The callback
        // returns false at its normal end too, so these early returns skip one course without
        // ending the visit.
        if (!TCours::Lire(base, v.Cours, cours) || cours.Parente == PC_CoursPere) return false;
        TLigneEnseignementProfesseur l;
        l.Professeur = professeur;
        {
          TypeElementsDesCours e;
          CollecterElementsDesCours(base, ECMatieres, v.Cours, professeur, true, e, annee, GenreProfesseur);
          // The teacher's own subject in the course comes first; the course's general subject is
          // the fallback. When several are collected, the line keeps the first.
          l.Matiere = e.Matieres.empty() ? cours.Matiere : *e.Matieres.begin();
        }
        const double duree = TCours::GetDureeStockee(base, v.Cours).Valeur();
        l.HEns = TDuree(DureeHebdomadaireRelation(base, v.Relation, GenreProfesseur, duree, annee, v.Domaine));
        l.Ponderation = TRel::PonderationDeRelation(base, v.Relation);
        // A relation without an existing weighting counts at 1, which gives no extra hours and
        // leaves the two weighting columns blank.
        l.Coefficient = TPonderation::Existe(base, l.Ponderation) ? TPonderation::GetValeur(base, l.Ponderation) : 1.0;
        // Leaving here also keeps the course's hours out of both totals, since these are summed
        // from the lines.
        if (l.Coefficient == 0.0 && !options.AfficherPonderationNulle) return false;

        std::set<std::uint32_t> parGenre[NombreGenresRessources];
        epRessourcesEnseignees(base, v.Cours, professeur, parGenre);
        // The key is built from numbers because two classes may share a name. The sets give them
        // in increasing order, so the same resources produce the same key whatever the course's
        // own order.
        std::string cle;
        for (const std::uint32_t g : parGenre[GenreGroupe]) {
          epJoindre(l.Noms, epSansBlancsAGauche(TAccesGroupes::GetNom(base, g)));
          epJoindre(cle, "G" + std::to_string(g));
        }
        for (const std::uint32_t c : parGenre[GenreClasse]) {
          epJoindre(l.Noms, epSansBlancsAGauche(TAccesClasses::GetNom(base, c)));
          epJoindre(cle, "C" + std::to_string(c));
        }
        // Copied before the parts are added: groups and classes read the same in both texts, and
        // the parts alone differ by format.
        l.NomsComplets = l.Noms;
        for (const std::uint32_t p : parGenre[GenrePartieDeClasse]) {
          epJoindre(l.Noms, epSansBlancsAGauche(TAccesPartiesDeClasse::GetNomFormate(base, p, options.FormatNomPartie)));
          epJoindre(l.NomsComplets, epSansBlancsAGauche(TAccesPartiesDeClasse::GetNomFormate(base, p, 2)));
          epJoindre(cle, "P" + std::to_string(p));
        }
        l.Noms = epCouper(l.Noms);
        l.NomsComplets = epCouper(l.NomsComplets);
        l.Cle = epCouper(cle);
        for (const std::uint8_t g : {GenreGroupe, GenreClasse, GenrePartieDeClasse})
          for (const std::uint32_t n : parGenre[g]) l.Effectif += EffectifRessourceNumero(base, g, n);

        // The course's first group, class or part.
        for (const std::uint8_t g : {GenreGroupe, GenreClasse, GenrePartieDeClasse}) {
          const std::vector<std::uint32_t> r = TRel::RessourcesDuCoursDeGenreSurDomaine(base, v.Cours, g, annee);
          if (r.empty()) continue;
          (g == GenreGroupe ? l.Groupe : g == GenreClasse ? l.Classe : l.Partie) = r.front();
          break;
        }
        // The extra hours are the weighted hours less the plain ones: 2 h at 1.25 give 30 minutes,
        // and 2 h at 0 give minus 2 h.
        const TDuree supplement = TDuree::Multiplier(l.HEns, l.Coefficient) - l.HEns;
        const auto meme = std::find_if(lignes.begin(), lignes.end(), [&](const TLigneEnseignementProfesseur& x) {
          return x.Matiere == l.Matiere && x.Cle == l.Cle && x.Coefficient == l.Coefficient;
        });
        // Only the hours are added; the head count stays that of the first course, because the
        // pupils are the same. Example: courses of 1 h and 2 h for one class and subject at 1.25
        // make one line of 3 h with 15 + 30 = 45 minutes of weighting.
        if (meme != lignes.end()) {
          meme->HEns = meme->HEns + l.HEns;
          meme->HPond = meme->HPond + supplement;
        } else {
          l.HPond = supplement;
          lignes.push_back(std::move(l));
        }
        return false;
      });
  std::stable_sort(lignes.begin(), lignes.end(), &epAvant);
  Lignes = std::move(lignes);
  for (const TLigneEnseignementProfesseur& l : Lignes) {
    TotalHeuresEnseignement = TotalHeuresEnseignement + l.HEns;
    TotalHeuresPonderation = TotalHeuresPonderation + l.HPond;
  }
}

// The old relations are cleared before the test, so a null base or teacher 0 leaves the list
// empty.
void TEnseignementProfesseur::CalculerActivitesComplementaires(TNetBase* base, std::uint32_t professeur) {
  RelationsAHE.clear();
  if (base == nullptr || professeur == 0) return;
  RelationsAHE = TRelationProfAHE::DeProfesseur(base, professeur);
}

// Returns with the lists untouched when the teacher cannot be read; Calculer empties them itself
// in that case. The selected values come from two records: discipline, status and establishment
// from the teacher, function, nature and support from the administrative record.
void TEnseignementProfesseur::RemplirChoix(TNetBase* base, std::uint32_t professeur) {
  TypeProfesseur p;
  if (!TAccesProfesseurs::LireArticle(base, professeur, p)) return;
  // The administrative record is read, never made: a teacher without one reads as empty.
  TypeInfosProfesseur infos;
  if (const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, professeur); n != 0)
    (void)TInfosProfesseur::LireArticle(base, n, infos);

  Disciplines = {};
  Disciplines.Items.emplace_back(epCle("FicLstEditionAucune"), TDiscipline::NumeroVide(base));
  bool premiere = true;
  (void)TDiscipline::PourChaque(base, 3, [&](std::uint32_t d, const TypeDiscipline&) {
    // The first discipline visited is left out, and the none item added above heads the list
    // instead.
    if (premiere) {
      premiere = false;
      return false;
    }
    Disciplines.Items.emplace_back(TDiscipline::GetNom(base, d) + "   " + TDiscipline::GetLibelle(base, d), d);
    return false;
  });
  // A stored 0 selects nothing, while the number of the empty discipline selects the none item.
  Disciplines.Selection = p.Discipline == 0 ? -1 : ItemDeValeur(Disciplines, p.Discipline);

  // Shared by the two labelled lists. Example: with labels numbered 4 and 9 after the none item, a
  // stored 9 selects item 2, a stored 0 selects item 0, and a number absent from the list selects
  // -1.
  const auto liste = [&](TChoixPoste& choix, const TGenreTable& genre, std::uint32_t valeur) {
    choix = {};
    choix.Items.emplace_back(epCle("FicLstEditionAucune"), 0);
    for (auto& item : TListeLibellee::RemplirListe(genre, base, false)) choix.Items.push_back(std::move(item));
    choix.Selection = ItemDeValeur(choix, valeur);
  };
  liste(Fonctions, GenreFonctionProf, infos.FonctionProf);
  liste(NaturesSupport, GenreNatureSupport, infos.NatureSupport);

  // No none item; a teacher without status selects none.
  Statuts = {};
  for (const std::uint32_t s : NumerosSelonIndex(TableStatut(base), 4))
    Statuts.Items.emplace_back(LibelleStatut(base, s), s);
  Statuts.Selection = ItemDeValeur(Statuts, p.Statut);

  Supports = {};
  for (std::uint8_t s = 0; s <= 2; ++s) Supports.Items.emplace_back(TInfosProfesseur::TexteSupport(s), s);
  // The items are numbered 0 to 2 in order, so the stored value is also its item's index; a higher
  // value selects nothing.
  Supports.Selection = infos.Support <= 2 ? infos.Support : -1;

  EtablissementsVS = {};
  EtablissementsVS.Items.emplace_back(epCle("FicLstEditionAucun"), 0);
  // The empty establishment is filtered out because the none item, numbered 0, already heads the
  // list.
  for (const std::uint32_t e : NumerosSelonIndex(TableEtablissementVS(base), 3))
    if (e != NumeroEtablissementVSVide()) EtablissementsVS.Items.emplace_back(NomEtablissementVS(base, e), e);
  EtablissementsVS.Selection = ItemDeValeur(EtablissementsVS, p.EtablissementVS);
}

std::string TEnseignementProfesseur::TexteApport() const { return HeuresEtMinutes(QuotiteService); }
std::string TEnseignementProfesseur::TexteDureeComplementaire() const {
  return HeuresEtMinutes(DureeComplementaireService);
}
std::string TEnseignementProfesseur::TexteHSA() const { return TexteLigneHSA(HSA); }
std::string TEnseignementProfesseur::TexteDefinitionHSA() const { return epCle("FicAffInfosProfesseurEnseignementHSA"); }
// Uses the table's totals with the values read by Calculer, so both must belong to the same
// teacher. AHE and discharge are added into one term.
std::string TEnseignementProfesseur::TexteDefinitionHSASuite() const {
  return epCle("FicAffInfosProfesseurEnseignementSoit") + " (" + HeuresEtMinutes(TotalHeuresEnseignement) + " + " +
         HeuresEtMinutes(TotalHeuresPonderation) + " + " + HeuresEtMinutes(AHE + Decharge) + " - " +
         HeuresEtMinutes(QuotiteService) + ")";
}

// An index past the end or an unknown column gives an empty text. The weighting's name and its
// extra hours stay blank at a coefficient of exactly 1, where they would add nothing.
std::string TEnseignementProfesseur::TexteDetail(TNetBase* base, std::size_t i, std::int32_t colonne) const {
  if (i >= Lignes.size()) return {};
  const TLigneEnseignementProfesseur& l = Lignes[i];
  switch (colonne) {
    case 1: return TMatiere::GetCode(base, l.Matiere);
    case 2: return TMatiere::LibelleDe(base, l.Matiere);
    case 3: return l.Noms;
    case 4: return std::to_string(l.Effectif);
    case 5: return HeuresEtMinutes(l.HEns);
    case 6: return l.Coefficient != 1.0 ? TPonderation::GetNom(base, l.Ponderation) : std::string();
    case 7: return l.Coefficient != 1.0 ? HeuresEtMinutes(l.HPond) : std::string();
    default: return {};
  }
}

// Without lines, column 8 says there are no teaching hours and the two sums stay blank rather than
// showing zero.
std::string TEnseignementProfesseur::TexteTotal(std::int32_t colonne) const {
  const bool avecLignes = !Lignes.empty();
  switch (colonne) {
    case 8:
      return epCle(avecLignes ? "FicAffInfosProfesseurEnseignementTotalDesHeuresEnseignement"
                              : "FicAffInfosProfesseurEnseignementAucuneHeureDEnseignement");
    case 10: return avecLignes ? HeuresEtMinutes(TotalHeuresEnseignement) : std::string();
    case 12: return avecLignes ? HeuresEtMinutes(TotalHeuresPonderation) : std::string();
    default: return {};
  }
}

// The duration belongs to the teacher's relation and the label to the AHE it points to. Column 2
// is answered before the AHE is read, so the duration shows even when that second record cannot be
// read.
std::string TEnseignementProfesseur::TexteAHE(TNetBase* base, std::size_t r, std::int32_t colonne) const {
  if (r >= RelationsAHE.size()) return {};
  TypeRelationProfAHE relation;
  if (!TRelationProfAHE::LireArticle(base, RelationsAHE[r], relation)) return {};
  if (colonne == 2) return HeuresEtMinutes(TDuree(relation.DureeAHE));
  if (colonne != 1) return {};
  TypeAHE ahe;
  if (!TAHE::LireArticle(base, relation.AHE, ahe)) return {};
  return LireTexteCourt(&ahe.Libelle) + epCle(ahe.Genre == 1 ? "FicAffInfosProfesseurEnseignementAHE_A"
                                                    : "FicAffInfosProfesseurEnseignementAHE_E");
}

// The relation list decides between the total and the message, but the sum comes from the
// durations set by Calculer; refreshing the relations alone does not change it.
std::string TEnseignementProfesseur::TexteTotalAHE(std::int32_t colonne) const {
  const bool avecLignes = !RelationsAHE.empty();
  if (colonne == 3)
    return epCle(avecLignes ? "FicAffInfosProfesseurEnseignementTotalDesHeuresComplémentaires"
                            : "FicAffInfosProfesseurEnseignementAucuneActivitéComplémentaire");
  if (colonne == 4 && avecLignes) return HeuresEtMinutes(AHE + Decharge);
  return {};
}

}  // namespace brevanor
