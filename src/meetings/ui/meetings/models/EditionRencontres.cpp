// The meeting editing commands' rules.
#include "meetings/ui/meetings/models/EditionRencontres.h"

#include <algorithm>
#include <functional>

#include "core/objects/Classe.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/ContenuFicheRencontre.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Professeurs.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/OrdonnanceurRencontres.h"
#include "model/meetings/GenerationRencontres.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// Packs a list of states into a byte, one bit per state, for FiltrerRencontresParEtat to test
// against. Masque({2, 3}) gives 4 + 8 = 12 and Masque({0, 3}) gives 1 + 8 = 9. Only states 0 to 7
// fit; a higher one would be lost in the cast back to a byte.
constexpr std::uint8_t Masque(std::initializer_list<std::uint8_t> etats) {
  std::uint8_t m = 0;
  for (const std::uint8_t e : etats) m = static_cast<std::uint8_t>(m | (1u << e));
  return m;
}

std::string T(const char* cle) { return TraduireOuCle(cle); }

// Writes one field on an array of meetings by the kind's array order.
bool ModifierTableau(TNetBase* base, const char* ordre, const std::vector<std::uint32_t>& rencontres,
                     std::uint32_t valeur, TResultatParCode** r) {
  // One order carries the whole array, so the same value goes to each meeting as the order's
  // cardinal 0. The lambda captures valeur by value. Callers run this inside Executer, which
  // receives the refusal through r.
  return ExecuterSurTableauGenre(GenreRencontre, base, ordre, rencontres, r, 0,
                                 [valeur](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); });
}

}  // namespace

// Builds the three texts that the confirmation questions of ChangerEtat insert: for one meeting,
// for several, and the plural alone. Scope 1 speaks of the selected meetings, scope 2 of the
// extracted ones, and any other value of the meetings of the selected people.
TLibellesRencontres LibellesRencontres(std::uint8_t portee, std::uint8_t genre, std::size_t nombreRessources) {
  switch (portee) {
    case 1:
      return {T("WinAffRencontreDeLaRencontreSelectionnee"), T("WinAffRencontreDesRencontresSelectionnees"),
              T("WinAffRencontreRencontresSelectionnees")};
    case 2:
      return {T("WinAffRencontreDeLaRencontreExtraite"), T("WinAffRencontreDesRencontresExtraites"),
              T("WinAffRencontreRencontresExtraites")};
    default: {
      // Here the wording follows the number of selected people, not of meetings. A count of 0
      // takes the plural form, since only exactly 1 is singular. Any genre other than the
      // teachers' is worded as students.
      const bool professeurs = genre == GenreProfesseursRencontre, un = nombreRessources == 1;
      const char* texte = professeurs ? (un ? "WinAffRencontreDesRencontresDuProfesseurSelectionne"
                                            : "WinAffRencontreDesRencontresDesProfesseursSelectionnes")
                                      : (un ? "WinAffRencontreDesRencontresDeLEleveSelectionne"
                                            : "WinAffRencontreDesRencontresDesElevesSelectionnes");
      const char* pluriel = professeurs ? (un ? "WinAffRencontreRencontresDuProfesseurSelectionne"
                                              : "WinAffRencontreRencontresDesProfesseursSelectionnes")
                                        : (un ? "WinAffRencontreRencontresDeLEleveSelectionne"
                                              : "WinAffRencontreRencontresDesElevesSelectionnes");
      // The first two texts are the same because one selected teacher or student may have one
      // meeting or many, and the sentence stays right for both.
      return {T(texte), T(texte), T(pluriel)};
    }
  }
}

// Keeps the meetings whose stored state is in the mask, in the order given. States are read afresh
// from the base, so a number whose record can't be read is dropped rather than reported.
std::vector<std::uint32_t> FiltrerRencontresParEtat(TNetBase* base, const std::vector<std::uint32_t>& rencontres,
                                                    std::uint8_t masque) {
  std::vector<std::uint32_t> s;
  TypeRencontre r;
  for (const std::uint32_t n : rencontres)
    if (TRencontre::LireArticle(base, n, r) && r.Etat < 8 && (masque & (1u << r.Etat)) != 0) s.push_back(n);
  return s;
}

// Gives the longest length, in minutes, the meeting can take from its present start without
// running past the session, past 30 minutes, or into a later meeting that shares its teacher or
// one of its guardians. RefuserDuree compares the wanted length with it. An unreadable meeting or
// session gives 0, which refuses any length.
std::int32_t DureeMaximaleRencontre(TNetBase* base, std::uint32_t rencontre) {
  TypeRencontre r;
  TypeSessionRencontre s;
  if (!TRencontre::LireArticle(base, rencontre, r) || !LireSessionRencontreBornee(base, r.PointeurSessionRencontre, s))
    return 0;
  const TypeRencontre b = RencontreBornee(r, s.DebutSession, s.Duree);
  // Without a place there is nothing to run into, so only the general limit of 30 applies.
  if (!TRencontre::EstPlacee(b)) return 30;
  const std::int64_t debut = b.Place;
  // With a session from 480 lasting 120, a meeting placed at 580 ends at the latest at min(600,
  // 610) = 600, which leaves 20 minutes. The sum is done in 64 bits so that it can't overflow.
  std::int64_t fin = std::min<std::int64_t>(static_cast<std::int64_t>(s.DebutSession) + s.Duree, debut + 30);
  const std::vector<std::uint32_t> responsables = ResponsablesDeRencontre(base, rencontre);
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, r.PointeurSessionRencontre)) {
    TypeRencontre a;
    // The meeting itself must be left out: it shares its own teacher and start, and would bring
    // the result down to 0.
    if (n == rencontre || !TRencontre::LireArticle(base, n, a)) continue;
    const TypeRencontre c = RencontreBornee(a, s.DebutSession, s.Duree);
    // Meetings that start earlier don't limit how far this one can extend. One starting at the
    // same minute is kept, and if it shares a person the result is 0.
    if (!TRencontre::EstPlacee(c) || c.Place < debut) continue;
    // Two meetings conflict when they have the same teacher or at least one guardian in common.
    // Others may overlap freely.
    bool partage = c.PointeurProfesseur == r.PointeurProfesseur;
    for (const std::uint32_t g : ResponsablesDeRencontre(base, n))
      partage = partage || std::ranges::find(responsables, g) != responsables.end();
    // The nearest conflicting start wins. In the example above, a shared meeting at 590 lowers the
    // end from 600 to 590 and the result from 20 to 10.
    if (partage) fin = std::min<std::int64_t>(fin, c.Place);
  }
  // A start beyond the session's end would give a negative difference, which is brought back to 0.
  return static_cast<std::int32_t>(std::max<std::int64_t>(fin - debut, 0));
}

IServicesRencontres& TEditionRencontres::Servir() {
  static IServicesRencontres rien;
  return Services != nullptr ? *Services : rien;
}

// Runs the work in one transaction and shows the refusal when it fails. The work must return false
// for its changes to be dropped. Since the message is already shown here, callers just return
// false, and they refresh the displays only after a true.
bool TEditionRencontres::Executer(const std::function<bool(TResultatParCode**)>& travail) {
  TResultatParCode* r = nullptr;
  const bool fait = EssayerDansTransaction(Base, [&] { return travail(&r); });
  if (!fait) Servir().Information(TexteRefus(r, "WinAffRencontreAucuneModif"));
  // The result is freed only after TexteRefus has read it. It stays null when no order filled it,
  // and deleting null does nothing.
  delete r;
  return fait;
}

// Action 1 locks, 2 unlocks and 3 takes the meetings off their place; any other action does
// nothing. Returns true only when at least one meeting was handled, and the displays are refreshed
// in that case alone.
bool TEditionRencontres::ChangerEtat(const std::vector<std::uint32_t>& rencontres, std::uint8_t action,
                                     const TLibellesRencontres& libelles) {
  if (rencontres.empty()) return false;
  const std::size_t n = rencontres.size();
  if (action == 1 || action == 2) {
    // Locking takes the meetings in states 2 and 3, unlocking those in state 1. The rest of the
    // selection is left out silently, and a message appears only when nothing remains.
    const std::vector<std::uint32_t> traitees =
        FiltrerRencontresParEtat(Base, rencontres, action == 1 ? Masque({2, 3}) : Masque({1}));
    if (traitees.empty()) {
      Servir().Information(T("WinAffRencontreAucuneRencontreTraitee"));
      return false;
    }
    const char* question = action == 1 ? "WinAffRencontreConfimerVerrouillage" : "WinAffRencontreConfimerDeverrouillage";
    if (Servir().ConfirmationsActives() && !Servir().Question(T(question) + " " + libelles.Texte(n))) return false;
    const std::uint32_t etat = action == 1 ? EtatRencontreVerrouilleDure : EtatRencontrePlacee;
    // Set from inside the waiting callback and read right after it, so Patienter has to run the
    // work before it returns. If the work is not run, it stays false and counts as a failure.
    bool fait = false;
    Servir().Patienter(T("WinAffRencontreTraitementEnCours"), [&] {
      fait = Executer([&](TResultatParCode** r) {
        return ModifierTableau(Base, "TOrdreModifierEtatTableauRencontres", traitees, etat, r);
      });
    });
    if (!fait) return false;
    Servir().ActualiserAffichages();
    Servir().ReafficherFicheRencontre(false);
    return true;
  }
  if (action != 3) return false;
  // States 1 and 2 both count as locked here. Such meetings are never unplaced by this action; the
  // user has to unlock them first.
  const std::size_t verrouillees = FiltrerRencontresParEtat(Base, rencontres, Masque({1, 2})).size();
  const std::string refus = T("WinAffRencontreRencontresVerrouilleesNePeuventPasEtreDepositionnes");
  if (verrouillees == n) {
    Servir().Information(refus + ".");
    return false;
  }
  bool oui = true;
  // When part of the selection is locked, the question is asked even with confirmations turned
  // off, because the action will cover less than was selected. With 2 locked out of 5 it shows "(
  // 2 / 5 )". With none locked, the user's setting decides.
  if (verrouillees > 0)
    oui = Servir().Question(refus + " ( " + std::to_string(verrouillees) + " / " + std::to_string(n) + " ).\r\n" +
                            T("WinAffRencontreConfirmezLeDepositionnementDesAutres") + " " + libelles.Pluriel);
  else if (Servir().ConfirmationsActives())
    oui = Servir().Question(T("WinAffRencontreConfimerDepositionnement") + " " + libelles.Texte(n));
  if (!oui) return false;
  // Each meeting is unplaced by the scheduler on its own (it unplaces what its change moves);
  // the meetings it refuses are counted out.
  std::size_t faites = 0;
  IOrdonnanceurRencontres* ordonnanceur = OrdonnanceurRencontres(Base);
  Servir().Patienter(T("WinAffRencontreTraitementEnCours"), [&] {
    // The list is drawn up once, before the first change, from states 0 and 3. Each change stands
    // alone: this loop does not go through Executer, so a refusal leaves the earlier ones in
    // place.
    for (const std::uint32_t m : FiltrerRencontresParEtat(Base, rencontres, Masque({0, 3}))) {
      // Without a scheduler nothing is done, the count stays 0 and the message below tells the
      // user so.
      if (ordonnanceur == nullptr) break;
      TResultat* r = ordonnanceur->ChangerEtatEtPlaceRencontre(m, EtatRencontreNonPlacee, PlaceRencontreAucune, 0);
      // A null result means success. A returned object is a refusal, which must be released; its
      // text is not shown.
      if (r == nullptr)
        ++faites;
      else
        Liberer(r);
    }
  });
  if (faites == 0) {
    Servir().Information(T("WinAffRencontreAucuneRencontreTraitee"));
    return false;
  }
  Servir().ActualiserAffichages();
  Servir().ReafficherFicheRencontre(false);
  return true;
}

// Deletes the meetings in states 0, 2, 3 and 4 and leaves the others. The question is asked
// whatever the confirmation setting, and its singular or plural follows the number to be deleted,
// not the number selected.
bool TEditionRencontres::Supprimer(const std::vector<std::uint32_t>& rencontres) {
  if (rencontres.empty()) return false;
  const std::vector<std::uint32_t> supprimees = FiltrerRencontresParEtat(Base, rencontres, Masque({0, 2, 3, 4}));
  if (supprimees.empty()) {
    Servir().Information(T("WinAffRencontreAucuneRencontreTraitee") + " " + T("WinAffRencontreImpossibleCarVerrouillees"));
    return false;
  }
  if (!Servir().Question(T(supprimees.size() == 1 ? "WinAffRencontreConfirmerSuppressionLaRencontre"
                                                  : "WinAffRencontreConfirmerSuppressionLesRencontres")))
    return false;
  // The array is deleted in one transaction, so a refusal keeps all of them.
  if (!Executer([&](TResultatParCode** r) { return SupprimerTableauDeRencontres(Base, supprimees, r, 0); }))
    return false;
  Servir().ActualiserAffichages();
  Servir().ReafficherFicheRencontre(false);
  return true;
}

// Returns true when the length is refused, with the message already shown, so the caller has only
// to stop.
bool TEditionRencontres::RefuserDuree(std::int32_t duree, const std::vector<std::uint32_t>& rencontres) {
  const std::string titre = T("WinAffRencontreModifImpossible");
  if (duree < 3 || duree > 30) {
    Servir().InformationTitree(titre, T("WinAffRencontreDureeHorsLimite"));
    return true;
  }
  // States 1, 2 and 3 are checked against the room left after their start; the other states have
  // only the 3 to 30 limit. The first meeting that is too tight refuses the whole selection:
  // asking for 15 minutes where one meeting has 10 changes none.
  for (const std::uint32_t n : FiltrerRencontresParEtat(Base, rencontres, Masque({1, 2, 3})))
    if (DureeMaximaleRencontre(Base, n) < duree) {
      Servir().InformationTitree(titre, rencontres.size() == 1 ? T("WinAffRencontreDureeNonModifable")
                                                               : "Au moins une place parmis la sélection de rencontres ne permet pas cette modification.");
      return true;
    }
  return false;
}

// Sets one length on all the meetings given. The limits are checked before the question, so the
// user is never asked to confirm a length that would be refused. A single meeting is changed
// without a question.
bool TEditionRencontres::ModifierDuree(const std::vector<std::uint32_t>& rencontres, std::int32_t duree,
                                       bool reselectionner) {
  if (rencontres.empty() || RefuserDuree(duree, rencontres)) return false;
  if (rencontres.size() > 1 && Servir().ConfirmationsActives() && !Servir().Question(T("WinAffRencontreConfirmerModifDuree"))) {
    Servir().Information(T("WinAffRencontreAucuneModif"));
    return false;
  }
  if (!Executer([&](TResultatParCode** r) {
        return ModifierTableau(Base, "TOrdreModifierDureeTableauRencontres", rencontres,
                               static_cast<std::uint32_t>(duree), r);
      }))
    return false;
  // An accepted order doesn't prove that each meeting took the length, so the records are read
  // again and counted. With 10 meetings of which 2 kept another length, the closing message gets 8
  // and 10.
  std::size_t inchangees = 0;
  TypeRencontre a;
  for (const std::uint32_t n : rencontres)
    if (!TRencontre::LireArticle(Base, n, a) || a.Duree != static_cast<std::uint32_t>(duree)) ++inchangees;
  // The selection is rebuilt before the refresh so that the displays are redrawn with it in place.
  if (reselectionner) SelectionnerRencontres(Base, rencontres);
  Servir().ActualiserAffichages();
  Servir().ReafficherFicheRencontre(false);
  if (rencontres.size() > 1 && inchangees > 0)
    Servir().Information(Formater(T("WinAffRencontreXModifSurY"),
                                  {static_cast<std::int64_t>(rencontres.size() - inchangees),
                                   static_cast<std::int64_t>(rencontres.size())}));
  return true;
}

// Changes the student's wish, the teacher's wish or both. A value outside 0 to 3, such as -1,
// means that this side is left alone; when both are outside, nothing is run.
bool TEditionRencontres::ModifierVoeux(const std::vector<std::uint32_t>& rencontres, std::int32_t voeuEleve,
                                       std::int32_t voeuProfesseur) {
  if (rencontres.empty()) return false;
  const bool eleve = voeuEleve >= 0 && voeuEleve <= 3, professeur = voeuProfesseur >= 0 && voeuProfesseur <= 3;
  if (!eleve && !professeur) return false;
  if (!Executer([&](TResultatParCode** r) {
        // Both orders share one transaction: if the teacher's wish is refused, the student's wish
        // already written is undone too.
        return (!eleve || ModifierTableau(Base, "TOrdreModifierVoeuEleveTableauRencontres", rencontres,
                                          static_cast<std::uint32_t>(voeuEleve), r)) &&
               (!professeur || ModifierTableau(Base, "TOrdreModifierVoeuProfesseurTableauRencontres", rencontres,
                                               static_cast<std::uint32_t>(voeuProfesseur), r));
      }))
    return false;
  Servir().ActualiserAffichages();
  Servir().ReafficherFicheRencontre(false);
  return true;
}

// Makes sure that one student and one teacher have their meeting, with the right guardians
// attached. It must run inside the caller's transaction, since returning false leaves partial
// writes for that transaction to undo. Meetings that are new or gain a guardian are added to
// creees.
bool TEditionRencontres::CreerRencontreEleveProfesseur(std::uint32_t session, std::uint32_t eleve,
                                                       std::uint32_t professeur, std::uint8_t genre,
                                                       std::uint8_t option, std::vector<std::uint32_t>& creees,
                                                       TResultatParCode** r) {
  TypeResponsablesEleve re;
  // A student without a guardians record is skipped as a success, so that one such student does
  // not cancel the whole batch.
  if (TResponsablesEleve::PourEleve(Base, eleve, &re) == 0) return true;
  const bool tous = genre == GenreProfesseursRencontre;
  std::vector<std::uint32_t> aAttacher;
  // Option 1 keeps only the first guardian, option 2 only the second, any other value both. The
  // teachers' genre ignores the option and takes both. A guardian number of 0 means there is none.
  if (re.Responsable1 != 0 && (tous || option != 2)) aAttacher.push_back(re.Responsable1);
  if (re.Responsable2 != 0 && (tous || option != 1)) aAttacher.push_back(re.Responsable2);
  const auto ajouter = [&creees](std::uint32_t n) {
    // Inserting at the sorted place keeps the list ordered and free of duplicates; the binary
    // search relies on that order.
    if (!std::ranges::binary_search(creees, n)) creees.insert(std::ranges::upper_bound(creees, n), n);
  };
  const auto nouvelle = [&](std::uint32_t& n) {
    // A meeting made here is marked as created by hand in the same step, so a failed mark counts
    // as a failed creation.
    return CreerRencontre(Base, session, eleve, professeur, r, 0, &n) &&
           ModifierRencontreNumero(Base, n, "CreationManuelle", 1, r, 0);
  };
  // Guardians who meet separately get one meeting each, so the search for an existing one is made
  // per guardian. With two guardians and one already meeting this teacher, a single meeting is
  // created, for the other.
  if (re.RencontresSeparees != 0) {
    for (const std::uint32_t g : aAttacher) {
      bool existe = false;
      TypeRencontre a;
      for (const std::uint32_t m : RencontresDeResponsableEtEleve(Base, g, eleve, session))
        existe = existe || (TRencontre::LireArticle(Base, m, a) && a.PointeurProfesseur == professeur);
      // An existing separate meeting is left as it is: neither marked nor listed.
      if (existe) continue;
      std::uint32_t n = 0;
      if (!nouvelle(n) || !CreerLien(GenreRelationRencontreResponsable, Base, n, g, 0, r, 0)) return false;
      ajouter(n);
    }
    return true;
  }
  std::uint32_t n = 0;
  TypeRencontre a;
  // Guardians who come together share one meeting per teacher. The first one found for this
  // teacher is reused, and n stays 0 when there is none.
  for (const std::uint32_t m : TRencontre::RencontresDEleveDansSession(Base, eleve, session))
    if (n == 0 && TRencontre::LireArticle(Base, m, a) && a.PointeurProfesseur == professeur) n = m;
  // A reused meeting is marked as created by hand just like a new one, which needs no second mark.
  if (n == 0 ? !nouvelle(n) : !ModifierRencontreNumero(Base, n, "CreationManuelle", 1, r, 0)) return false;
  for (const std::uint32_t g : aAttacher) {
    // Only missing links are written, so running the command again doubles nothing. A meeting that
    // gains no link is not listed in creees.
    if (LienRencontreResponsable(Base, n, g) != 0) continue;
    if (!CreerLien(GenreRelationRencontreResponsable, Base, n, g, 0, r, 0)) return false;
    ajouter(n);
  }
  return true;
}

// Creates the meetings of each student with each teacher in a single transaction: 2 students and 3
// teachers make 6 pairs, and a refusal on the last undoes the first five.
bool TEditionRencontres::CreerRencontres(const std::vector<std::uint32_t>& eleves,
                                         const std::vector<std::uint32_t>& professeurs, std::uint8_t genre,
                                         std::uint8_t option, std::vector<std::uint32_t>& creees) {
  const std::uint32_t session = SessionRencontreCourante(Base);
  if (session == 0 || eleves.empty() || professeurs.empty()) return false;
  // Collected apart and copied to creees only on success, so the caller never receives numbers of
  // meetings that were rolled back.
  std::vector<std::uint32_t> faites;
  // The teachers' genre walks the students outside, the students' genre the teachers.
  const bool parEleve = genre == GenreProfesseursRencontre;
  // The genre changes only the order of creation. The call below swaps x and y back so that the
  // student is always passed before the teacher.
  const auto& dehors = parEleve ? eleves : professeurs;
  const auto& dedans = parEleve ? professeurs : eleves;
  if (!Executer([&](TResultatParCode** r) {
        for (const std::uint32_t x : dehors)
          for (const std::uint32_t y : dedans)
            if (!CreerRencontreEleveProfesseur(session, parEleve ? x : y, parEleve ? y : x, genre, option, faites, r))
              return false;
        return true;
      }))
    return false;
  creees = faites;
  Servir().ActualiserAffichages();
  return true;
}

// Lists the teachers that at least one member of the selection does not yet meet. If one student
// meets teachers 5 and 7 and another only 5, then 7 is offered and 5 is not. An empty selection
// offers nobody.
std::vector<std::uint32_t> ProfesseursProposesRencontre(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                                        const std::vector<std::uint32_t>& selection) {
  // The teachers each family of the selection already meets.
  std::vector<std::vector<std::uint32_t>> rencontres;
  TypeRencontre a;
  for (const std::uint32_t x : selection) {
    std::vector<std::uint32_t> profs;
    // The selection holds guardian numbers for the guardians' genre and student numbers for any
    // other, hence the two lookups.
    const std::vector<std::uint32_t> liste = genre == GenreResponsablesRencontre
                                                 ? RencontresDeResponsableDansSession(base, x, session)
                                                 : TRencontre::RencontresDEleveDansSession(base, x, session);
    for (const std::uint32_t m : liste)
      if (TRencontre::LireArticle(base, m, a)) profs.push_back(a.PointeurProfesseur);
    rencontres.push_back(std::move(profs));
  }
  // Neither the empty teacher nor the not-designated one is a person a family can meet.
  std::vector<std::uint32_t> proposes;
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
  (void)TAccesProfesseurs::PourChaque(base, 3, [&](std::uint32_t p) {
    if (p == vide || p == nonDesigne) return false;
    for (const auto& profs : rencontres)
      if (std::ranges::find(profs, p) == profs.end()) {
        proposes.push_back(p);
        break;
      }
    return false;
  });
  return proposes;
}

// Replaces the selection: the card's content is emptied for the current session and refilled. Only
// the meetings the content accepts are selected, so the card and the selection stay the same set.
void SelectionnerRencontres(TNetBase* base, const std::vector<std::uint32_t>& rencontres) {
  TContexteRencontres& c = ContexteRencontres(base);
  c.ContenuFicheRencontre.Reinitialiser(base, SessionRencontreCourante(base));
  std::vector<std::uint32_t> retenues;
  for (const std::uint32_t n : rencontres)
    if (c.ContenuFicheRencontre.Ajouter(base, n)) retenues.push_back(n);
  DefinirSelectionRencontres(base, retenues);
}

// Extends the selection instead of replacing it. Meetings already present or without a place are
// passed over, and the number actually added is returned.
std::size_t AjouterRencontresPlaceesASelection(TNetBase* base, const std::vector<std::uint32_t>& rencontres) {
  TContexteRencontres& c = ContexteRencontres(base);
  std::size_t ajoutees = 0;
  TypeRencontre r;
  for (const std::uint32_t n : rencontres)
    if (!c.ContenuFicheRencontre.Contient(n) && TRencontre::LireArticle(base, n, r) && TRencontre::EstPlacee(r) &&
        c.ContenuFicheRencontre.Ajouter(base, n))
      ++ajoutees;
  // The selection is set from the full content, not from the new meetings alone, which would drop
  // those selected before.
  DefinirSelectionRencontres(base, c.ContenuFicheRencontre.Rencontres());
  return ajoutees;
}

// Class 0 stands for all classes, and the session's meetings are then returned without reading
// their records.
std::vector<std::uint32_t> RencontresSessionClasse(TNetBase* base, std::uint32_t session, std::uint32_t classe) {
  std::vector<std::uint32_t> v;
  TypeRencontre r;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session))
    if (classe == 0 || (TRencontre::LireArticle(base, n, r) && r.PointeurClasse == classe)) v.push_back(n);
  return v;
}

// Counterpart of CreerRencontres that starts from guardians: it goes through each guardian's
// students and makes or completes the meeting with each teacher, all in one transaction.
bool TEditionRencontres::CreerRencontresResponsables(const std::vector<std::uint32_t>& responsables,
                                                     const std::vector<std::uint32_t>& professeurs,
                                                     std::uint32_t classe, std::vector<std::uint32_t>& creees) {
  const std::uint32_t session = SessionRencontreCourante(Base);
  if (session == 0 || responsables.empty() || professeurs.empty()) return false;
  // A chosen class limits the work to its students; with 0, all classes of the session are
  // accepted.
  const std::vector<std::uint32_t> classes =
      classe != 0 ? std::vector<std::uint32_t>{classe} : ClassesDeSessionRencontre(Base, session);
  std::vector<std::uint32_t> faites;
  const auto ajouter = [&faites](std::uint32_t n) {
    if (!std::ranges::binary_search(faites, n)) faites.insert(std::ranges::upper_bound(faites, n), n);
  };
  if (!Executer([&](TResultatParCode** r) {
        for (const std::uint32_t p : professeurs)
          for (const std::uint32_t g : responsables)
            for (const std::uint32_t eleve : TResponsablesEleve::ElevesDeResponsable(Base, g)) {
              TypeResponsablesEleve re;
              // A guardian may have students outside these classes. With two students and only one
              // in a listed class, only that one gets a meeting.
              if (TResponsablesEleve::PourEleve(Base, eleve, &re) == 0 ||
                  std::ranges::find(classes, TRelationRessourceEleve::ClasseDEleve(Base, eleve)) == classes.end())
                continue;
              const bool separes = re.RencontresSeparees != 0;
              std::vector<std::uint32_t> aAttacher;
              // When guardians meet separately, only the selected one is attached. Otherwise both
              // are, even if just one was selected, because they share the student's meeting.
              if (separes) aAttacher.push_back(g);
              else
                for (const std::uint32_t x : {re.Responsable1, re.Responsable2})
                  if (x != 0) aAttacher.push_back(x);
              // The guardian's own meeting when they meet separately, else the student's.
              std::uint32_t n = 0;
              TypeRencontre a;
              const std::vector<std::uint32_t> existantes = separes
                                                                ? RencontresDeResponsableEtEleve(Base, g, eleve, session)
                                                                : TRencontre::RencontresDEleveDansSession(Base, eleve, session);
              // Takes the first existing meeting with this teacher. The search is repeated on each
              // pass so that a second selected guardian of the same student can find the shared
              // meeting instead of creating another.
              for (const std::uint32_t m : existantes)
                if (n == 0 && TRencontre::LireArticle(Base, m, a) && a.PointeurProfesseur == p) n = m;
              if (n == 0 && !CreerRencontre(Base, session, eleve, p, r, 0, &n)) return false;
              // Applies to found and new meetings alike, including separate ones, which
              // CreerRencontreEleveProfesseur leaves unmarked when they exist.
              if (!ModifierRencontreNumero(Base, n, "CreationManuelle", 1, r, 0)) return false;
              for (const std::uint32_t x : aAttacher) {
                if (LienRencontreResponsable(Base, n, x) != 0) continue;
                if (!CreerLien(GenreRelationRencontreResponsable, Base, n, x, 0, r, 0)) return false;
                ajouter(n);
              }
            }
        return true;
      }))
    return false;
  creees = faites;
  Servir().ActualiserAffichages();
  return true;
}

// Asks for the missing side of the meeting according to the genre, creates the meetings, then
// selects them. All dialogs come before the transaction, so a cancelled one returns false with
// nothing written.
bool TEditionRencontres::CreerNouvelleRencontre(std::uint8_t genre, const std::vector<std::uint32_t>& selection) {
  const std::uint32_t session = SessionRencontreCourante(Base);
  if (session == 0) return false;
  TContexteRencontres& c = ContexteRencontres(Base);
  std::vector<std::uint32_t> creees;
  bool fait = false;
  // The teachers the dialog offers; none: the families already meet them all.
  const auto choisirProfesseurs = [&](std::vector<std::uint32_t>& professeurs) {
    const std::vector<std::uint32_t> proposes = ProfesseursProposesRencontre(Base, session, genre, selection);
    if (proposes.empty()) {
      // The explanation is shown only with confirmations on, but the creation stops in both cases.
      if (Servir().ConfirmationsActives())
        Servir().InformationTitree(T("WinAffRencontreCreationImpossible"), T("WinAffRencontreLesResponsablesRencontrent"));
      return false;
    }
    // Validating the dialog with no teacher chosen counts as a cancellation.
    return Servir().ChoisirProfesseursRencontre(proposes, professeurs) && !professeurs.empty();
  };
  switch (genre) {
    case GenreProfesseursRencontre: {
      std::vector<std::uint32_t> eleves;
      if (selection.empty() || !Servir().ChoisirElevesRencontre(c.ClasseRencontreCourante, eleves)) return false;
      fait = CreerRencontres(eleves, selection, genre, c.OptionResponsablesRencontre, creees);
      break;
    }
    case GenreElevesRencontre: {
      std::vector<std::uint32_t> professeurs;
      if (selection.empty() || !choisirProfesseurs(professeurs)) return false;
      // A copy of the current option, so an answer given for this one student does not alter the
      // option kept in the context.
      std::uint8_t option = c.OptionResponsablesRencontre;
      TypeResponsablesEleve re;
      // The choice of guardians is offered only for a single student whose guardians meet
      // separately. For several students the current option applies to all.
      if (selection.size() == 1 && TResponsablesEleve::PourEleve(Base, selection[0], &re) != 0 &&
          re.RencontresSeparees != 0 && !Servir().ChoisirResponsablesSurCreation(selection[0], option))
        return false;
      fait = CreerRencontres(selection, professeurs, genre, option, creees);
      break;
    }
    case GenreResponsablesRencontre: {
      std::vector<std::uint32_t> professeurs;
      if (selection.empty() || !choisirProfesseurs(professeurs)) return false;
      fait = CreerRencontresResponsables(selection, professeurs, c.ClasseRencontreCourante, creees);
      break;
    }
    default: return false;
  }
  // The creation can succeed with an empty list when every meeting already existed with its
  // guardians; the selection is then emptied.
  if (fait) SelectionnerRencontres(Base, creees);
  return fait;
}

// Sets or clears the extraction mark, but never sets it on a meeting nobody requires: one side
// wants no meeting, or both sides hold it optional. A single optional side does not prevent it.
bool MarquerRencontreExtraite(TNetBase* base, std::uint32_t rencontre, bool extraite) {
  TypeRencontre a;
  if (!TRencontre::LireArticle(base, rencontre, a)) return false;
  const bool permise = a.VoeuEleve != VoeuAucuneRencontre && a.VoeuProfesseur != VoeuAucuneRencontre &&
                       !(a.VoeuEleve == VoeuFacultatif && a.VoeuProfesseur == VoeuFacultatif);
  // A meeting that may not be extracted is written as not extracted, so asking to extract it also
  // clears an earlier mark.
  return ExtraireRencontre(base, rencontre, extraite && permise);
}

// Gathers the current session's meetings of the selected people, each once and in the order first
// met. Any genre other than the teachers' is read as students. Without a current session the list
// is empty.
std::vector<std::uint32_t> RencontresDesRessourcesSelectionnees(TNetBase* base, std::uint8_t genre,
                                                                const std::vector<std::uint32_t>& ressources) {
  const std::uint32_t session = SessionRencontreCourante(base);
  std::vector<std::uint32_t> rencontres;
  if (session == 0) return rencontres;
  for (const std::uint32_t x : ressources)
    for (const std::uint32_t n : genre == GenreProfesseursRencontre
                                     ? RencontresDeProfesseurDansSession(base, x, session)
                                     : TRencontre::RencontresDEleveDansSession(base, x, session))
      if (std::ranges::find(rencontres, n) == rencontres.end()) rencontres.push_back(n);
  return rencontres;
}

// Recomputes the extraction mark of each meeting in the table, not only those of the current
// session, so meetings outside ensemble may lose theirs.
bool TEditionRencontres::Extraire(std::uint8_t mode, const std::vector<std::uint32_t>& ensemble) {
  TNetGenre* table = TRencontre::Table(Base);
  if (table == nullptr) return false;
  TypeRencontre a;
  for (const std::uint32_t n : NumerosSelonIndex(table, 1)) {
    if (!TRencontre::LireArticle(Base, n, a)) continue;
    const bool avant = a.Extraite != 0, dedans = std::ranges::find(ensemble, n) != ensemble.end();
    // Mode 0 extracts all, 2 removes the set, 3 adds it, and any other mode keeps exactly the set.
    // With 1 and 2 extracted and a set of 2 and 3, mode 2 leaves 1, mode 3 gives 1, 2 and 3, and
    // the last case gives 2 and 3. MarquerRencontreExtraite may still turn down a mark.
    const bool apres = mode == 0 ? true : mode == 2 ? avant && !dedans : mode == 3 ? avant || dedans : dedans;
    (void)MarquerRencontreExtraite(Base, n, apres);
  }
  Servir().ActualiserAffichages();
  return true;
}

// Brings the current session's meetings up to date in one transaction; without a current session
// nothing is run.
bool TEditionRencontres::MettreAJourSession() {
  const std::uint32_t session = SessionRencontreCourante(Base);
  if (session == 0) return false;
  if (!Executer([&](TResultatParCode** r) { return ActualiserRencontresDeSession(Base, session, r, 0); })) return false;
  Servir().ActualiserAffichages();
  return true;
}

bool TEditionRencontres::ModifierSalleProfesseurs(const std::vector<std::uint32_t>& professeurs) {
  const std::uint32_t session = SessionRencontreCourante(Base);
  std::uint32_t salle = 0;
  // The order of the tests matters: the room dialog comes last, so it does not open without
  // teachers, without a session or in consultation mode. Room 0 is passed on as chosen.
  if (professeurs.empty() || session == 0 || Servir().Consultation() || !Servir().ChoisirSalleRencontre(salle))
    return false;
  if (professeurs.size() > 1 && Servir().ConfirmationsActives() &&
      !Servir().Question(T("WinAffProfesseurConfirmerModifSalle")))
    return false;
  if (!Executer([&](TResultatParCode** r) { return AffecterSalleAuxProfesseurs(Base, professeurs, session, salle, r, 0); }))
    return false;
  Servir().ActualiserAffichages();
  return true;
}

// Returns whether something could be selected: a current display in the people's tabs, or at least
// one line in the meetings' list.
bool TEditionRencontres::ToutSelectionner() {
  // Outside the meetings' genre (the people's tabs, the planning) the current display selects
  // its own meetings.
  if (Servir().GenreAffichageCourant() != GenreRencontres) {
    IFicheAffRencontre* fiche = Servir().FicheAffRencontreCourante();
    if (fiche == nullptr) return false;
    fiche->ToutSelectionner();
    return true;
  }
  // A copy of the lines in their displayed order, taken before the selection and the refresh touch
  // the context they come from.
  const std::vector<std::uint32_t> lignes = ContexteRencontres(Base).LignesRencontres.RencontresTriees();
  SelectionnerRencontres(Base, lignes);
  Servir().ActualiserAffichages();
  return !lignes.empty();
}

// Wraps ModifierMatiereChoisie so that its several early exits all lead to the same redisplay of
// the card.
bool TEditionRencontres::ModifierMatiere(const std::vector<std::uint32_t>& rencontres, bool demander) {
  if (rencontres.empty()) return false;
  const bool fait = ModifierMatiereChoisie(rencontres, demander);
  // Whatever the answer, the card is rebuilt and shown.
  Servir().ReafficherFicheRencontre(true);
  return fait;
}

// Asks for the subject, confirms if needed and writes it on all the meetings. Subject 0 counts as
// no choice.
bool TEditionRencontres::ModifierMatiereChoisie(const std::vector<std::uint32_t>& rencontres, bool demander) {
  std::uint32_t matiere = 0;
  if (!Servir().ChoisirMatiereRencontre(matiere, "WinAffRencontreSelectionnerMatiere", "WinAffRencontreAnnuler") ||
      matiere == 0)
    return false;
  // demander brings the question even for a single meeting, but confirmations turned off still
  // suppress it.
  if ((demander || rencontres.size() > 1) && Servir().ConfirmationsActives() &&
      !Servir().Question(T("WinAffRencontreConfirmerModifMatiere")))
    return false;
  if (!Executer([&](TResultatParCode** r) {
        return ModifierTableau(Base, "TOrdreModifierMatiereTableauRencontres", rencontres, matiere, r);
      }))
    return false;
  // The card's content is counted by subject, so it is rebuilt from the changed records before the
  // displays are refreshed.
  SelectionnerRencontres(Base, rencontres);
  Servir().ActualiserAffichages();
  return true;
}

// Changes one subject of the card into another, for those of the card's meetings that carry it. An
// unknown or empty subject stops before the dialog opens.
bool TEditionRencontres::ChangerMatiereFiche(TContenuFicheRencontre& contenu, std::uint32_t ancienne,
                                             const TRect& ancre) {
  if (ancienne == 0 || contenu.Nombre(SectionMatieresRencontre, ancienne) == 0) return false;
  std::uint32_t matiere = 0;
  if (!Servir().ChoisirMatiereRencontre(matiere, "FicRubriqueRencontreSelecMatiere", "FicRubriqueRencontreAnnuler",
                                        ancre) ||
      matiere == 0)
    return false;
  // The numbers are gathered first because removing them changes the very content being walked.
  std::vector<std::uint32_t> concernees;
  for (const std::uint32_t n : contenu.Rencontres()) {
    TypeRencontre a;
    if (TRencontre::LireArticle(Base, n, a) && a.PointeurMatiere == ancienne) concernees.push_back(n);
  }
  // Taken out while the base still holds the old subject, before the order rewrites the records
  // the content was built from.
  for (const std::uint32_t n : concernees) contenu.Retirer(n);
  const bool fait = Executer([&](TResultatParCode** r) {
    return ModifierTableau(Base, "TOrdreModifierMatiereTableauRencontres", concernees, matiere, r);
  });
  // Put back as the base holds them: re-subjected, or as they were after a refusal.
  for (const std::uint32_t n : concernees) contenu.Ajouter(Base, n);
  if (fait) Servir().ActualiserAffichages();
  return fait;
}

// Offers the first meeting's length as the starting value, then applies the entered one to the
// whole selection. The limits are not tested here: ModifierDuree does that, and reselects the
// meetings afterwards.
bool TEditionRencontres::ModifierDureeSaisie(const std::vector<std::uint32_t>& rencontres) {
  TypeRencontre a;
  if (rencontres.empty() || !TRencontre::LireArticle(Base, rencontres.front(), a)) return false;
  std::int32_t duree = 0;
  if (!Servir().SaisirDureeRencontre(static_cast<std::int32_t>(a.Duree), duree)) return false;
  return ModifierDuree(rencontres, duree, true);
}

}  // namespace brevanor
