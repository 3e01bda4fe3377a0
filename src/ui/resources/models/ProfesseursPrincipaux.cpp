/*
 * Names and changes the main teachers of a class, asking the user first when the councils stand in
 * the way. The council check yields flags, the flags select a message, and the answer clears the
 * flags the user accepted; what is cleared becomes the constraints of the nomination.
 * TChoixProfsPrincipaux holds the choice in memory: Initialiser loads it, Remplir builds the list,
 * Cliquer changes it, and Valider alone writes it to the base. Positions refer to Offerts as last
 * filled, so Remplir must run before positions are used.
 */
#include "ui/resources/models/ProfesseursPrincipaux.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr std::uint8_t ppGenreQuestion = 1, ppGenreAvis = 3;
// Passed to both the council check and the council order, so that the check covers the same case
// as the order that follows it.
constexpr std::uint8_t ppOptionNomination = 1;

// Without a translation function the key itself is shown, so a message still has a text.
std::string ppTraduire(const TTraductionProfPrincipal& tr, std::string_view cle) {
  return tr ? tr(cle) : std::string(cle);
}

std::string ppNomProfesseur(TNetBase* base, std::uint32_t professeur, std::int32_t format) {
  return TAccesProfesseurs::GetNomFormate(base, professeur, format);
}

// A message that need not be shown is answered Yes, while one that must be shown with nobody to
// ask gets the default answer, No. The test on the form and preference therefore has to come
// before the test on Questions.
TReponseProfPrincipal ppPoser(TContexteProfPrincipal& c, const TMessageProfPrincipal& m) {
  if (!MessageProfPrincipalPose(m, c.AfficherConfirmations)) return ReponseSansQuestionPP();
  if (c.Questions == nullptr) return {};
  return c.Questions->Poser(m);
}

bool ppLireClasse(TNetBase* base, std::uint32_t classe, TypeClasse& article) {
  return TAccesClasses::LireArticle(base, classe, article);
}

// Runs the work in one base transaction: kept when it answers true, rolled back whole when it
// answers false or raises.
}  // namespace

// ---- Messages

std::string TitreNominationPP(std::string_view professeur, std::string_view classe) {
  std::string t(professeur);
  t += " / ";
  t += classe;
  return t;
}

TMessageProfPrincipal MessageNominationPP(std::uint32_t drapeaux, std::string_view professeur,
                                          std::string_view classe, const TTraductionProfPrincipal& tr) {
  TMessageProfPrincipal m;
  const bool conseils = (drapeaux & PPConseilsADepositionner) != 0, cours = (drapeaux & PPCoursObligatoire) != 0;
  // Other bits in drapeaux are ignored: a value with neither flag returns the form Aucune, which
  // ConfirmerNominationProfPrincipal takes as agreement.
  if (!conseils && !cours) return m;
  m.Titre = TitreNominationPP(professeur, classe);
  m.Genre = ppGenreQuestion;
  m.Boutons = PPBoutonsOuiNon;
  if (conseils && cours) {
    m.Forme = TFormeMessagePP::AvecCase;
    m.Texte = ppTraduire(tr, "WinAffClasseNominationProfesseurNecessiteDepositionnement") + " " +
              ppTraduire(tr, "WinAffClasseProfesseurestdansdescoursetestobligatoire") + "\r\n" +
              ppTraduire(tr, "WinAffClasseConfirmerNominationEtDepositionnement");
    m.LibelleCase = ppTraduire(tr, "WinAffClasseNepastenirCompteDesCours");
  } else if (conseils) {
    m.Forme = TFormeMessagePP::OuiNon;
    m.Texte = ppTraduire(tr, "WinAffClasseNominationProfesseurNecessiteDepositionnementCarConseils") + "\r\n" +
              ppTraduire(tr, "WinAffClasseConfirmerNominationEtDepositionnement");
    // Shown even with confirmations turned off. The other two forms leave Toujours false, and
    // ppPoser then answers them with Yes, box unticked, first option.
    m.Toujours = true;
  } else {
    m.Forme = TFormeMessagePP::AvecOptions;
    m.Texte = ppTraduire(tr, "WinAffClasseNominationProfesseurNecessiteraitDepositionnement");
    m.Question = ppTraduire(tr, "WinAffClasseConfirmerNomination");
    m.Option1 = ppTraduire(tr, "WinAffClasseEnDepositionnantLesConseils");
    m.Option2 = ppTraduire(tr, "WinAffClasseSanstenirCompteDesCours");
  }
  return m;
}

// A cleared flag is a constraint to honour. From 0x24, Yes with the box unticked leaves 0, so
// ContraintesAHonorerPP gives 0x24; with the box ticked 0x20 is left and only 0x04 is honoured.
// From 0x20 alone, the second option keeps the flag and again gives 0x04. After No the flags come
// back unchanged, and the caller stops on the answer itself.
std::uint32_t DrapeauxApresReponsePP(std::uint32_t drapeaux, const TReponseProfPrincipal& r) {
  if (!r.Oui) return drapeaux;
  const bool conseils = (drapeaux & PPConseilsADepositionner) != 0, cours = (drapeaux & PPCoursObligatoire) != 0;
  if (conseils && cours) {
    drapeaux &= ~PPConseilsADepositionner;
    if (!r.Coche) drapeaux &= ~PPCoursObligatoire;
  } else if (conseils) {
    drapeaux &= ~PPConseilsADepositionner;
  } else if (cours && r.PremiereOption) {
    drapeaux &= ~PPCoursObligatoire;
  }
  return drapeaux;
}

TMessageProfPrincipal MessageConseilsDepositionnesPP(std::uint32_t nombre, const TTraductionProfPrincipal& tr) {
  TMessageProfPrincipal m;
  m.Forme = TFormeMessagePP::Ok;
  m.Texte = ppTraduire(tr, "FicheZOK_DecoChoixPPPourClasseConseilsDeClasseDepositionnes") + " (" +
            std::to_string(nombre) + ")";
  m.Genre = ppGenreAvis;
  m.Boutons = PPBoutonOk;
  // Without this, ppPoser would drop the report when confirmations are turned off.
  m.Toujours = true;
  return m;
}

TMessageProfPrincipal MessageRetraitConseilsPP(std::string_view professeur, std::string_view classe,
                                               const TTraductionProfPrincipal& tr) {
  TMessageProfPrincipal m;
  m.Forme = TFormeMessagePP::OuiNon;
  m.Texte = Formater(ppTraduire(tr, "WinAffEquipePedagogiqueConfirmSupprProfDansConseil"),
                     {std::string(professeur), std::string(classe)});
  m.Genre = ppGenreQuestion;
  m.Boutons = PPBoutonsOuiNon;
  m.Toujours = true;
  return m;
}

// ---- The base

bool ConfirmerNominationProfPrincipal(TContexteProfPrincipal& c, std::uint32_t professeur, std::uint32_t classe,
                                      std::uint32_t& drapeaux) {
  const TMessageProfPrincipal m = MessageNominationPP(drapeaux, ppNomProfesseur(c.Base, professeur, 2),
                                                      TAccesClasses::GetNom(c.Base, classe), c.Traduire);
  if (m.Forme == TFormeMessagePP::Aucune) return true;
  const TReponseProfPrincipal r = ppPoser(c, m);
  drapeaux = DrapeauxApresReponsePP(drapeaux, r);
  return r.Oui;
}

// The check and its question come before the transaction, so none is opened here while the user is
// deciding. When the check finds no problem, or there is no council service, the full set of
// constraints is kept.
bool NommerProfPrincipal(TContexteProfPrincipal& c, std::uint32_t professeur, std::uint32_t classe,
                         std::uint32_t& depositionnes, const std::function<bool()>& ordreSuivant) {
  if (c.Base == nullptr) return false;
  std::uint32_t contraintes = PPContraintesNomination;
  std::uint32_t drapeaux = 0;
  if (c.Conseils != nullptr &&
      !c.Conseils->VerifierNominationDansConseils(professeur, classe, ppOptionNomination, drapeaux,
                                                  PPContraintesNomination)) {
    if (!ConfirmerNominationProfPrincipal(c, professeur, classe, drapeaux)) return false;
    contraintes = ContraintesAHonorerPP(drapeaux);
  }
  // Counted apart and added to the caller's total only on success, so councils whose unplacing was
  // rolled back are not reported.
  std::uint32_t nombre = 0;
  const bool fait = EssayerDansTransaction(c.Base, [&] {
    if (c.Conseils != nullptr &&
        !c.Conseils->NommerDansConseils(professeur, classe, ppOptionNomination, contraintes, nombre))
      return false;
    return !ordreSuivant || ordreSuivant();
  });
  if (fait) depositionnes += nombre;
  return fait;
}

// Collects the relations first and asks only when there is something to delete. False therefore
// covers a base in consultation, nothing found, an answer of No and a refused deletion alike.
bool RetirerProfesseurDesConseilsDeClasse(TContexteProfPrincipal& c, std::uint32_t professeur, std::uint32_t classe) {
  if (c.Base == nullptr || c.Conseils == nullptr || c.Consultation) return false;
  TContexteApplication* contexte = c.Base->Contexte();
  const double maintenant = contexte != nullptr ? contexte->Maintenant() : 0;
  std::vector<std::uint32_t> relations;
  for (const IConseilsProfPrincipal::TSessionConseil& s : c.Conseils->SessionsConseils()) {
    if (s.Date < maintenant) continue;
    for (const std::uint32_t cours : c.Conseils->CoursConseilsDeSession(s.Numero)) {
      // A session's council courses may concern other classes; only those that also hold this
      // class count.
      if (!TRelationCoursRessource::Existe(c.Base, cours, GenreClasse, classe)) continue;
      for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCoursPourRessource(c.Base, cours, GenreProfesseur,
                                                                                         professeur))
        if (std::find(relations.begin(), relations.end(), r) == relations.end()) relations.push_back(r);
    }
  }
  if (relations.empty()) return false;
  const TMessageProfPrincipal m = MessageRetraitConseilsPP(ppNomProfesseur(c.Base, professeur, 2),
                                                           TAccesClasses::GetNom(c.Base, classe), c.Traduire);
  if (!ppPoser(c, m).Oui) return false;
  TResultat* r = nullptr;
  const bool fait = SupprimerRelationsCoursRessource(contexte, c.Base->GetNumero(), relations, &r);
  Liberer(r);
  return fait;
}

// ---- The choice frame

void TChoixProfsPrincipaux::Initialiser() {
  Equipe = true;
  Offerts.clear();
  // Read before the two places, which fall back on it: a 0 in the class record becomes the
  // no-teacher article, the value Offerts holds at position 0.
  Vide = TAccesProfesseurs::NumeroVide(Base);
  TypeClasse c;
  (void)ppLireClasse(Base, Classe, c);  // a missing class: nobody chosen
  Premier = c.ProfPrincipal != 0 ? c.ProfPrincipal : Vide;
  Second = c.ProfPrincipal2 != 0 ? c.ProfPrincipal2 : Vide;
}

// A position outside the list gives 0, which EstVide treats as nobody.
std::uint32_t TChoixProfsPrincipaux::Professeur(int position) const {
  return position >= 0 && static_cast<std::size_t>(position) < Offerts.size() ? Offerts[static_cast<std::size_t>(position)]
                                                                               : 0;
}

int TChoixProfsPrincipaux::PositionDe(std::uint32_t professeur) const {
  const auto it = std::find(Offerts.begin(), Offerts.end(), professeur);
  return it == Offerts.end() ? -1 : static_cast<int>(it - Offerts.begin());
}

// Premier and Second hold teacher numbers, not positions, so refilling the list leaves the choice
// alone even when a chosen teacher is no longer offered. The count returned includes the
// no-teacher entry, so it is at least 1.
int TChoixProfsPrincipaux::Remplir(std::vector<int>& positions, bool remap) {
  // The teachers behind the old positions are noted before Offerts is replaced. With Offerts {1,
  // 7, 9} and position 2, a new list {1, 4, 7, 9} turns the position into 3; a teacher missing
  // from the new list loses its position.
  std::vector<std::uint32_t> retenus;
  if (remap)
    for (const int p : positions)
      if (p >= 0 && static_cast<std::size_t>(p) < Offerts.size()) retenus.push_back(Offerts[static_cast<std::size_t>(p)]);
  std::set<std::uint32_t> offerts;
  if (Equipe) {
    offerts = EquipePedagogiqueDeRessource(Base, GenreClasse, Classe, TypeDomaineHebdomadaire::AnneeEntiere());
  } else {
    (void)TAccesProfesseurs::PourChaque(Base, 3, [&](std::uint32_t p) {
      TypeProfesseur a;
      if (TAccesProfesseurs::LireArticle(Base, p, a) && !TAccesProfesseurs::EstNonDesigne(a)) offerts.insert(p);
      return false;
    });
  }
  // Taken out of the sorted set and put back in front, so the no-teacher entry is at position 0
  // and appears once whatever its number.
  offerts.erase(Vide);
  Offerts.assign(1, Vide);
  Offerts.insert(Offerts.end(), offerts.begin(), offerts.end());
  positions.clear();
  for (const std::uint32_t p : retenus)
    if (const int n = PositionDe(p); n >= 0) positions.push_back(n);
  return static_cast<int>(Offerts.size());
}

std::string TChoixProfsPrincipaux::TexteItem(int colonne, int position, const TTraductionProfPrincipal& tr) const {
  if (colonne != 1 || position < 0 || static_cast<std::size_t>(position) >= Offerts.size()) return {};
  if (position == 0) return ppTraduire(tr, "FicheZOK_DecoChoixPPPourClasseAucun");
  return ppNomProfesseur(Base, Offerts[static_cast<std::size_t>(position)], 5);
}

// Position 0 is ticked exactly when both places are empty. An invalid position yields 0 from
// Professeur and so is not ticked.
bool TChoixProfsPrincipaux::EstCoche(int position) const {
  if (position == 0) return EstVide(Premier) && EstVide(Second);
  const std::uint32_t p = Professeur(position);
  return !EstVide(p) && (p == Premier || p == Second);
}

void TChoixProfsPrincipaux::Cliquer(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= Offerts.size()) return;
  const int s = EstVide(Premier) ? 0 : EstVide(Second) ? 1 : 2;
  const std::uint32_t p = Offerts[static_cast<std::size_t>(position)];
  // Tested before the comparisons with Premier and Second, because an empty place holds Vide too
  // and would otherwise match the no-teacher entry. From 7 and 9, clicking 7 leaves 9 as first,
  // clicking 9 leaves 7 alone, and clicking 4 changes nothing.
  if (position == 0 || EstVide(p)) {
    Premier = Second = Vide;
  } else if (p == Premier) {
    Premier = Second;
    Second = Vide;
  } else if (p == Second) {
    Second = Vide;
  } else if (s == 0) {
    Premier = p;
  } else if (s == 1) {
    Second = p;
  }
}

bool TChoixProfsPrincipaux::Valider(TContexteProfPrincipal& c) {
  if (c.Consultation) return false;
  TypeClasse classe;
  if (!ppLireClasse(Base, Classe, classe)) return false;
  const auto vide = [this](std::uint32_t p) { return EstVide(p); };
  if (vide(Premier) && vide(Second)) {
    // The second first: the order that empties the first puts the second in its place.
    if (!vide(classe.ProfPrincipal2)) (void)ModifierProfPrincipalDeClasse(Base, Classe, Vide, true);
    if (!vide(classe.ProfPrincipal)) (void)ModifierProfPrincipalDeClasse(Base, Classe, Vide, false);
    return true;
  }
  std::uint32_t depositionnes = 0;
  // Each place in turn, against the class as it is then; choosing nobody is no nomination.
  const auto placer = [&](std::uint32_t choisi, bool second) {
    TypeClasse actuelle;
    if (!ppLireClasse(Base, Classe, actuelle)) return;
    const std::uint32_t present = second ? actuelle.ProfPrincipal2 : actuelle.ProfPrincipal;
    if (choisi == present || (vide(choisi) && vide(present))) return;
    if (vide(choisi)) {
      (void)ModifierProfPrincipalDeClasse(Base, Classe, Vide, second);
      return;
    }
    (void)NommerProfPrincipal(c, choisi, Classe, depositionnes,
                              [&] { return ModifierProfPrincipalDeClasse(Base, Classe, choisi, second); });
  };
  placer(Premier, false);
  placer(Second, true);
  // Read again because the outcome of the two placements is not known here: the first may have
  // been refused while the second was accepted. The promotion and the emptying share one
  // transaction, so the teacher does not end up in both places if the latter is refused.
  TypeClasse apres;
  if (ppLireClasse(Base, Classe, apres) && vide(apres.ProfPrincipal) && !vide(apres.ProfPrincipal2)) {
    const std::uint32_t second = apres.ProfPrincipal2;
    (void)EssayerDansTransaction(Base, [&] {
      return ModifierProfPrincipalDeClasse(Base, Classe, second, false) &&
             ModifierProfPrincipalDeClasse(Base, Classe, Vide, true);
    });
  }
  // One report for both places, with their counts added: 2 councils for the first and 1 for the
  // second give "(3)".
  if (depositionnes > 0) (void)ppPoser(c, MessageConseilsDepositionnesPP(depositionnes, c.Traduire));
  return true;
}

}  // namespace brevanor
