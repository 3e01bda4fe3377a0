/*
 * Turns a list row and a column number into a cell with its text, sort key, empty flag,
 * editability and alignment. ValeurColonneLigne chooses by row kind: class and part rows go
 * through a table of function pointers indexed by column, while a level row has text in one column
 * only. The routines read the record or question the services again for each cell, and keep no
 * values between calls. A class row is expected to have part number 0, because several routines
 * pass that number on to the services.
 */
#include "ui/resources/models/ColonnesClasses.h"

#include <cctype>
#include <cstdlib>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "platform/Nombres.h"
#include "ui/resources/models/ColonnesProfesseurs.h"

namespace brevanor {

IServicesListeClasses& TLigneValeurClasse::Servir() const {
  // One shared default object answers for rows without services, so the routines can use the
  // reference without testing for null.
  static IServicesListeClasses aucun;
  return Services != nullptr ? *Services : aucun;
}

namespace {

using ccV = TValeurCelluleClasse;
using ccL = TLigneValeurClasse;

constexpr std::uint32_t ccSansMaximum = ClasseSansMaximumDemiJournees;
constexpr std::size_t ccRetraitPartie = 5;

// The text-only rule: empty when the text is; key 0, or last when empty; editable; left.
ccV ccTexte(std::string texte) {
  ccV v;
  // Emptiness is tested before the text is moved from below; afterwards the argument's content
  // could not be relied on.
  v.Vide = texte.empty();
  v.Cle = v.Vide ? CleVideClasse : 0;
  v.Texte = std::move(texte);
  return v;
}
// A computed value: not editable, right aligned.
ccV ccCalcule(std::string texte, std::int32_t cle) {
  // Vide stays false here even for an empty text; the routines that need it set it themselves.
  ccV v;
  v.Texte = std::move(texte);
  v.Cle = cle;
  v.NonModifiable = true;
  v.Alignement = AlignementDroite;
  return v;
}
ccV ccCentre(std::string texte, std::int32_t cle) {
  ccV v;
  v.Texte = std::move(texte);
  v.Cle = cle;
  v.Alignement = AlignementCentre;
  return v;
}

// Gives a new copy of the record on each call, so routines that need several fields keep it in a
// local instead of reading again.
TypeClasse ccClasse(const ccL& l) {
  TypeClasse c;
  (void)TAccesClasses::LireArticle(l.Base, l.Classe, c);
  return c;
}
// Counts above 2147483647 would turn negative in a signed key and sort first; they take the last
// key instead.
std::int32_t ccEntier(std::uint32_t n) { return n > 0x7FFFFFFFu ? CleVideClasse : static_cast<std::int32_t>(n); }

// ---- Class rows

ccV ccNom(const ccL& l) {
  ccV v = ccTexte(TAccesClasses::GetNom(l.Base, l.Classe));
  // Overrides the last-place key that ccTexte gives an empty text: all class names share key 0, so
  // this key does not order classes by name.
  v.Cle = 0;
  v.NonModifiable = l.Servir().EstAffichageCourant("GEP", "CLA", "LISTE");
  return v;
}
ccV ccEffectif(const ccL& l) {
  const std::uint32_t e = ccClasse(l).Effectif;
  ccV v;
  // No headcount shows as a dash, is flagged empty and sorts last; 28 shows as "28" with key 28.
  v.Texte = e == 0 ? std::string("-") : std::to_string(e);
  v.Cle = e == 0 ? CleVideClasse : ccEntier(e);
  v.Vide = e == 0;
  v.Alignement = AlignementDroite;
  return v;
}
ccV ccEffectifCalcule(const ccL& l) {
  const std::uint32_t e = TAccesClasses::EffectifCalcule(l.Base, l.Classe);
  // A computed zero still shows "0" and is not flagged empty, but its key sends it to the end.
  return ccCalcule(std::to_string(e), e == 0 ? CleVideClasse : ccEntier(e));
}
ccV ccNiveau(const ccL& l) {
  const std::string libelle = l.Servir().LibelleNiveau(ccClasse(l).Niveau);
  const bool niveaux = (l.Drapeaux & RL_Niveaux) != 0;
  ccV v = ccTexte(libelle);
  // With RL_Niveaux the complement reverses the order: labels starting with 6 and 3 give -7 and
  // -4, so 6 comes first. A missing label gets -2147483647, ahead of such levels. Without the flag
  // it gets 0, not the last-place key set by ccTexte.
  if (libelle.empty()) v.Cle = niveaux ? static_cast<std::int32_t>(0x80000001u) : 0;
  else v.Cle = niveaux ? ~EntierEnTete(libelle) : EntierEnTete(libelle);
  return v;
}
ccV ccFamille(const ccL& l) { return ccTexte(TexteFamilleClasse(l)); }
ccV ccDemiPension(const ccL& l) { return ccTexte(TexteDemiPensionClasse(l, false)); }
ccV ccMEF(const ccL& l) {
  IServicesListeClasses& s = l.Servir();
  const bool codes = (s.EstAffichageCourant("PREP", "SPC", "SERV") || s.EstAffichageCourant("PRER", "SPC", "SERV"));
  return ccTexte(codes ? CodesMEFClasse(l) : LibellesMEFClasse(l));
}
ccV ccMaxHeures(const ccL& l) {
  const TypeClasse c = ccClasse(l);
  // Orders by day, then morning, then afternoon: 6, 4 and 3 give 6403. A morning value of 10 or
  // more carries into the day's digit. The sum is 64-bit so that the range test below sees the
  // true value.
  const std::int64_t cle = 1000ll * c.MaxHeuresParJour + 100ll * c.MaxHeuresMatin + c.MaxHeuresApresMidi;
  return ccCentre(TAccesClasses::TexteMaxHeures(l.Base, l.Classe),
                  cle == 0 || cle > 0x7FFFFFFF ? CleVideClasse : static_cast<std::int32_t>(cle));
}
ccV ccJoursEcourtes(const ccL& l) {
  const TypeClasse c = ccClasse(l);
  std::int64_t cle = 0;
  // A half-day counts only when both its days and its hours are set. Mornings of 2 and 3 with
  // afternoons of 1 and 2 give 23000 + 102 = 23102. When neither counts, the cell is flagged empty
  // but its key stays 0, so it sorts first.
  if (c.JoursEcourtesMatin != 0 && c.HeuresEcourteesMatin != 0)
    cle += 10000ll * c.JoursEcourtesMatin + 1000ll * c.HeuresEcourteesMatin;
  if (c.JoursEcourtesApresMidi != 0 && c.HeuresEcourteesApresMidi != 0)
    cle += 100ll * c.JoursEcourtesApresMidi + c.HeuresEcourteesApresMidi;
  ccV v = ccCentre(TAccesClasses::TexteJoursEcourtes(l.Base, l.Classe), cle > 0x7FFFFFFF ? CleVideClasse : static_cast<std::int32_t>(cle));
  v.Vide = cle == 0;
  return v;
}
ccV ccOccupation(const ccL& l) {
  IServicesListeClasses& s = l.Servir();
  return ccCalcule(s.TexteOccupation(l.Classe, l.Partie), s.OccupationSecondes(l.Classe, l.Partie));
}
ccV ccCalendrier(const ccL& l) { return ccTexte(TAccesClasses::TexteCalendrier(l.Base, l.Classe)); }
ccV ccProfPrincipal(const ccL& l) { return ccTexte(TAccesClasses::NomsProfsPrincipaux(l.Base, l.Classe, 5, false, ", ")); }
ccV ccVideNonModifiable(const ccL&) {
  ccV v;
  v.NonModifiable = true;
  return v;
}
ccV ccTrouGlobal(const ccL& l) {
  const TEvaluationClasse e = l.Servir().Evaluation(l.Classe, 0);
  // The key is the undivided count, so rows order by total and not by weekly average when their
  // numbers of weeks differ.
  return ccCalcule(TexteQuotient(e.Trous, e.Semaines), e.Trous);
}
// The cumulated holes per week; with no week counted, the empty value (no division).
ccV ccTrouCumul(const ccL& l) {
  const TEvaluationClasse e = l.Servir().Evaluation(l.Classe, 0);
  if (e.Semaines == 0) {
    ccV v = ccCalcule({}, CleVideClasse);
    v.Vide = true;
    return v;
  }
  // Integer division drops the remainder: 10000 seconds over 3 weeks give 3333. The key is this
  // weekly value, unlike the count columns.
  const std::int32_t d = e.TrousCumulSecondes / e.Semaines;
  return ccCalcule(l.Servir().TexteDuree(d), d);
}
// The counter is a template argument, so each instance is an ordinary function whose address fits
// the column table.
template <std::int32_t TEvaluationClasse::*Champ>
ccV ccEvaluation(const ccL& l) {
  const TEvaluationClasse e = l.Servir().Evaluation(l.Classe, 0);
  return ccCalcule(TexteQuotient(e.*Champ, e.Semaines), e.*Champ);
}
ccV ccInfos(const ccL& l) { return ccTexte(TAccesClasses::TexteInfos(l.Base, l.Classe)); }
ccV ccTaux(const ccL& l) {
  const std::int32_t taux = l.Servir().TauxOccupation(l.Classe);
  const bool incalculable = taux == TauxIncalculable;
  // The negated key puts the highest rates first: 80 gives "80%" and -80. The rate that cannot be
  // computed is the largest integer, so its negation sorts ahead of ordinary rates. The percent
  // sign belongs to the numeric branch only.
  return ccCalcule(incalculable ? std::string("XXX") : std::to_string(taux) + "%", -taux);
}
ccV ccDemiJournees(const ccL& l) {
  const TypeClasse c = ccClasse(l);
  std::int64_t cle = 0;
  // An unlimited half-day adds nothing to the key. Limits of 4 mornings and 3 afternoons give
  // 43000; with both unlimited the key is 0 and the cell is flagged empty.
  if (c.MaxMatinsTravailles != ccSansMaximum) cle += 10000ll * c.MaxMatinsTravailles;
  if (c.MaxApresMidisTravailles != ccSansMaximum) cle += 1000ll * c.MaxApresMidisTravailles;
  ccV v = ccCentre(TAccesClasses::TexteMaxDemiJournees(l.Base, l.Classe), cle > 0x7FFFFFFF ? CleVideClasse : static_cast<std::int32_t>(cle));
  v.Vide = cle == 0;
  return v;
}
ccV ccTravailDemi(const ccL& l) {
  // The text stays empty in both cases; the state is carried by Vide and by the key, which puts
  // classes with the setting first.
  const bool demi = ccClasse(l).TravailEnDemiJournee != 0;
  ccV v;
  v.Cle = demi ? 0 : 1;
  v.Vide = !demi;
  return v;
}
ccV ccDivisionGEP(const ccL& l) { return ccTexte(TAccesClasses::TexteNomDivisionGEP(l.Base, l.Classe)); }
ccV ccEtablissement(const ccL& l) { return ccTexte(l.Servir().TexteEtablissement(ccClasse(l).Etablissement)); }
ccV ccPublication(const ccL& l) {
  // The part number selects both the genre and the record asked about, which lets part rows reuse
  // this routine. Unprinted changes get key 0 and sort first.
  const bool nonImprime = l.Partie != 0 ? l.Servir().ModificationsNonImprimees(3, l.Partie)
                                        : l.Servir().ModificationsNonImprimees(2, l.Classe);
  return ccCentre({}, nonImprime ? 0 : 1);
}
ccV ccNote(const ccL& l) {
  // Serves both row kinds: part number 0 asks for the class's own mark.
  const std::int32_t n = l.Servir().Evaluation(l.Classe, l.Partie).Note;
  return ccCalcule(std::to_string(n), n);
}
ccV ccZero(const ccL&) { return ccCalcule("0", 0); }

// ---- Part rows

ccV ccpNom(const ccL& l) {
  // Indented under its class's name, as the lists indent their members.
  ccV v = ccTexte(std::string(ccRetraitPartie, ' ') +
                  TAccesPartiesDeClasse::GetNomFormate(l.Base, l.Partie, l.Servir().FormatNomPartie()));
  // The indentation means the text is not empty even for a nameless part, so Vide stays false; the
  // key is the same for all parts.
  v.Cle = 0;
  return v;
}
ccV ccpEffectif(const ccL& l) {
  ccV v;
  v.Texte = TAccesPartiesDeClasse::EffectifTexte(l.Base, l.Partie);
  // The empty flag follows the entered headcount while the text comes from EffectifTexte. The key
  // keeps its default of 0, so parts are not ordered by headcount.
  v.Vide = TAccesPartiesDeClasse::GetEffectifSaisi(l.Base, l.Partie) == 0;
  v.Alignement = AlignementDroite;
  return v;
}
ccV ccpEffectifCalcule(const ccL& l) {
  return ccCalcule(std::to_string(TAccesPartiesDeClasse::GetEffectifCalcule(l.Base, l.Partie)), 0);
}
ccV ccpOccupation(const ccL& l) { return ccCalcule(l.Servir().TexteOccupation(l.Classe, l.Partie), 0); }
ccV ccpVide(const ccL&) { return {}; }
template <std::int32_t TEvaluationClasse::*Champ>
ccV ccpEcart(const ccL& l) {
  IServicesListeClasses& s = l.Servir();
  const TEvaluationClasse p = s.Evaluation(l.Classe, l.Partie), c = s.Evaluation(l.Classe, 0);
  // Shows how far the part is from its class, divided by the class's weeks: 7 against 4 over 2
  // weeks is +1 and a decimal 5. The key is the part's own count, 7, and not the difference.
  return ccCalcule(TexteEcartMoyen(p.*Champ, c.*Champ, c.Semaines), p.*Champ);
}
// The part's cumulated holes less its class's, per week; with no week counted, the empty value.
ccV ccpTrouCumul(const ccL& l) {
  IServicesListeClasses& s = l.Servir();
  const TEvaluationClasse p = s.Evaluation(l.Classe, l.Partie), c = s.Evaluation(l.Classe, 0);
  if (c.Semaines == 0) {
    ccV v = ccCalcule({}, CleVideClasse);
    v.Vide = true;
    return v;
  }
  // Division truncates toward zero, so a gap smaller than the number of weeks, such as 2 seconds
  // over 3 weeks, becomes 0 and shows as a dash. Only the plus sign is added here; a negative
  // value goes to TexteDuree as it is.
  const std::int32_t d = (p.TrousCumulSecondes - c.TrousCumulSecondes) / c.Semaines;
  if (d == 0) return ccCalcule("-", 0);
  return ccCalcule((d > 0 ? "+" : "") + s.TexteDuree(d), d);
}
ccV ccpPublication(const ccL& l) { return ccPublication(l); }

using ccE = TEvaluationClasse;

}  // namespace

// The position in the table is the column number, so entries must keep the order of
// TColonneClasse. Leaving one out still compiles: the following columns shift and the last entry
// becomes null. Entry 0 is blank because identifiers start at 1, and a null pointer leads to the
// empty, non-editable cell.
const std::array<TDescriptionColonneClasse, NombreColonnesClasses> DescriptionsColonnesClasses{{
    {},                                                         // 0
    {&ccNom, &ccpNom},                                           // ColClasseNom
    {&ccEffectif, &ccpEffectif},                                 // ColClasseEff
    {&ccEffectif, &ccpEffectif},                                 // ColClasseEffSaisi
    {&ccEffectifCalcule, &ccpEffectifCalcule},                   // ColClasseEffCalcule
    {&ccNiveau, nullptr},                                       // ColClasseNiv
    {&ccFamille, nullptr},                                      // ColClasseFamille
    {&ccDemiPension, nullptr},                                  // ColClasseDP
    {&ccMEF, nullptr},                                          // ColClasseMEF
    {&ccMaxHeures, nullptr},                                    // ColClasseMh
    {&ccJoursEcourtes, nullptr},                                // ColClasseJEG
    {&ccOccupation, &ccpOccupation},                             // ColClasseOcc
    {&ccCalendrier, nullptr},                                   // ColClasseCalendrier
    {&ccProfPrincipal, nullptr},                                // ColClasseProfPrincipal
    {&ccVideNonModifiable, &ccpVide},                            // ColClasseHS
    {&ccTrouGlobal, &ccpEcart<&ccE::Trous>},                       // ColClasseTrouGlobal
    {&ccTrouCumul, &ccpTrouCumul},                               // ColClasseTrouCumul
    {&ccEvaluation<&ccE::TrousDemiHeure>, &ccpEcart<&ccE::TrousDemiHeure>},  // ColClasseTrouDemiHeure
    {&ccEvaluation<&ccE::Trous1h>, &ccpEcart<&ccE::Trous1h>},        // ColClasseTrou1h
    {&ccEvaluation<&ccE::TrousNh>, &ccpEcart<&ccE::TrousNh>},        // ColClasseTrouNh
    {&ccEvaluation<&ccE::CoursIsoles>, &ccpEcart<&ccE::CoursIsoles>},  // ColClasseCoursIsoles
    {&ccEvaluation<&ccE::DemiJours>, &ccpEcart<&ccE::DemiJours>},    // ColClasseDemiJour
    {&ccInfos, nullptr},                                        // ColClasseInfos
    {&ccTaux, nullptr},                                         // ColClasseTOP
    {&ccDemiJournees, nullptr},                                 // ColClasseDJT
    {&ccTravailDemi, nullptr},                                  // ColClasseTravDemi
    {&ccDivisionGEP, nullptr},                                  // ColClasseNomDivisionGEP
    {&ccEtablissement, nullptr},                                // ColClasseEtablissement
    {&ccPublication, &ccpPublication},                           // ColClassePublicationImp
    {&ccNote, &ccNote},                                         // ColClasseEvaluationZOK
    {&ccZero, nullptr},                                         // ColClasseCritere1AvOptim
    {&ccZero, nullptr},                                         // ColClasseCritere2AvOptim
}};

namespace {
ccV ccAucune() {
  ccV v;
  v.NonModifiable = true;
  return v;
}
}  // namespace

TValeurCelluleClasse ValeurColonneClasse(const TLigneValeurClasse& ligne, std::int32_t colonne) {
  // The negative test must come before the cast, which would turn -1 into a huge index.
  if (colonne < 0 || static_cast<std::size_t>(colonne) >= NombreColonnesClasses) return ccAucune();
  const auto routine = DescriptionsColonnesClasses[static_cast<std::size_t>(colonne)].Classe;
  // A column without a routine returns before the base is consulted. The existence check covers
  // the class for the routines called from here, which do not repeat it.
  if (routine == nullptr || !TAccesClasses::Existe(ligne.Base, ligne.Classe)) return ccAucune();
  return routine(ligne);
}

TValeurCelluleClasse ValeurColonnePartie(const TLigneValeurClasse& ligne, std::int32_t colonne) {
  if (colonne < 0 || static_cast<std::size_t>(colonne) >= NombreColonnesClasses) return ccAucune();
  const auto routine = DescriptionsColonnesClasses[static_cast<std::size_t>(colonne)].Partie;
  // Only the part is checked. Classe must still hold the part's class, since the occupation and
  // gap columns pass it to the services.
  if (routine == nullptr || !TAccesPartiesDeClasse::Existe(ligne.Base, ligne.Partie)) return ccAucune();
  return routine(ligne);
}

TValeurCelluleClasse ValeurColonneNiveau(const TLigneValeurClasse& ligne, std::int32_t colonne) {
  ccV v;
  // Other columns get a default cell, which is not marked non-editable, unlike the empty cell of
  // class and part rows.
  if (colonne != ColClasseNiv) return v;
  // When a level is listed more than once the largest need is kept, not the sum: 2 and 3 give 3. A
  // level that is not listed keeps 0.
  std::uint32_t besoins = 0;
  for (const IServicesListeClasses::TBesoinNiveau& b : ligne.Servir().BesoinsNiveaux())
    if (b.Niveau == ligne.Niveau) besoins = std::max(besoins, b.Besoins);
  v.Texte = TexteNiveau(ligne, besoins, ligne.Servir().EffectifMEFNiveau(ligne.Niveau));
  return v;
}

TValeurCelluleClasse ValeurColonneLigne(const TLigneValeurClasse& ligne, std::int32_t colonne) {
  switch (ligne.Genre) {
    case LigneClasse: return ValeurColonneClasse(ligne, colonne);
    case LignePartie: return ValeurColonnePartie(ligne, colonne);
    // A kind other than class or part is treated as a level.
    default: return ValeurColonneNiveau(ligne, colonne);
  }
}

// ---- Text services

std::string TexteQuotient(std::int32_t a, std::int32_t c) { return TexteMoyenneStatistique(a, c); }

std::string TexteEcartMoyen(std::int32_t premier, std::int32_t second, std::int32_t nombre) {
  if (nombre == 0) return {};
  if (premier == second) return "-";
  // Widened before subtracting, so two counts of opposite sign cannot overflow. The sign is lost
  // here and is rebuilt from the comparison below.
  const std::int64_t ecart = std::llabs(static_cast<std::int64_t>(premier) - second);
  const std::int64_t n = std::llabs(static_cast<std::int64_t>(nombre));
  std::string texte = (premier < second ? "-" : "+") + std::to_string(ecart / n);
  // The decimal is truncated, not rounded: 2 over 3 gives 6 tenths. A small gap such as 1 over 20
  // has neither a whole part nor a decimal and shows as "+0" or "-0".
  const std::int64_t decimale = (ecart % n) * 10 / n;
  if (decimale != 0) texte += platform::SeparateurDecimal() + std::to_string(decimale);
  return texte;
}

std::string TexteDemiPensionClasse(const TLigneValeurClasse& ligne, bool listeJours) {
  IServicesListeClasses& s = ligne.Servir();
  return TexteJoursDemiPension(
      s.JoursOuvres(), ccClasse(ligne).JoursConcernesDemiPension, [&](std::uint8_t j) { return s.JourDemiPension(j); },
      [&](std::uint8_t j) { return s.NomJour(j); }, listeJours);
}

std::string TexteFamilleClasse(const TLigneValeurClasse& ligne) { return ligne.Servir().NomFamille(ligne.Classe); }

namespace {
std::string ccJoindre(const std::vector<std::string>& textes) {
  std::string r;
  // The separator depends on the text gathered so far, so empty leading entries leave no comma,
  // while an empty entry in the middle gives two in a row.
  for (const std::string& t : textes) r += (r.empty() ? "" : ", ") + t;
  return r;
}
}  // namespace

std::string CodesMEFClasse(const TLigneValeurClasse& ligne) { return ccJoindre(ligne.Servir().CodesMEF(ligne.Classe)); }
std::string LibellesMEFClasse(const TLigneValeurClasse& ligne) {
  return ccJoindre(ligne.Servir().LibellesMEF(ligne.Classe));
}

std::int32_t EntierEnTete(const std::string& texte) {
  std::int64_t n = 0;
  for (const char c : texte) {
    // The cast matters because isdigit is undefined for negative values, which accented characters
    // can have where char is signed. "6A2" gives 6, and "A6" gives 0.
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) break;
    // Capped at each digit, so the 64-bit product stays small however long the number is, and the
    // final cast fits.
    n = std::min<std::int64_t>(n * 10 + (c - '0'), 0x7FFFFFFF);
  }
  return static_cast<std::int32_t>(n);
}

std::string TexteNiveau(const TLigneValeurClasse& ligne, std::uint32_t besoins, std::uint32_t effectifMEF) {
  IServicesListeClasses& s = ligne.Servir();
  const std::string libelle =
      ligne.Niveau == 0 ? TraduireOuCle("FicPreparationListeClasseSansNiveau") : s.LibelleNiveau(ligne.Niveau);
  std::string besoinsTexte;
  // The needs text stays empty when the forecast works by classes or nothing is needed, and is
  // still passed to the level format as its third argument. A need of 1 takes the singular key, 2
  // or more the plural.
  if (!s.PrevisionParClasses() && besoins > 0)
    TraduireFormat(besoins > 1 ? "FicPreparationListeClasseBesoinsClasses" : "FicPreparationListeClasseBesoinsClasse",
                   {besoins}, besoinsTexte);
  std::string texte;
  TraduireFormat("FicPreparationListeClasseBesoinsNiveau_SDS", {libelle, effectifMEF, besoinsTexte}, texte);
  return texte;
}

}  // namespace brevanor
