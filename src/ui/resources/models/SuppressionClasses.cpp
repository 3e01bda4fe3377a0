/*
 * Prepares the deletion of selected classes and class parts: which may go, why the others stay,
 * and what the user is told or asked. The record TypeMultiEditionListeClasses carries the state.
 * InitialiserMultiEditionClasses fills it with translated texts and two index sets, the two
 * Verifier functions strike out what cannot be deleted and store the refusals, then
 * QuestionSuppressionClasses reads what is left. That order matters, since the question counts the
 * sets as they stand. Both kinds go through the same walk and wording code, with a
 * TGenreRefusSuppression holding what differs between them.
 */
#include "ui/resources/models/SuppressionClasses.h"

#include <algorithm>
#include <initializer_list>

#include "core/objects/Format.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/settings/ChaineComposee.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/resources/models/EditionProfesseursTextes.h"
#include "ui/resources/models/ListeClasses.h"

namespace brevanor {

namespace {

// The translated format with its arguments; a translation that does not fit them reads as it
// stands.
std::string scFormater(const std::string& modele, std::initializer_list<TArgFormat> arguments) {
  // The templates come from translations, so a wrong placeholder is a matter of data: the user
  // then sees the raw template instead of the action failing on an exception.
  try {
    return Formater(modele, arguments);
  } catch (const EErreurFormat&) {
    return modele;
  }
}

// What the refusal of one kind of element needs: its templates (one, several, all; each for
// one, two and three reasons), its reasons and its last kind.
struct TGenreRefusSuppression {
  // The three groups also differ in their arguments: Un takes the refused name, Plusieurs takes
  // two numbers (refused, then total), and Tous is used without formatting. A new key must keep to
  // the arguments of its group, or scFormater shows its template unfilled.
  std::array<const char*, 3> Un, Plusieurs, Tous;
  // Gives the wording of one reference kind. It is called with kinds from 0 to DernierGenre
  // included, so it must accept numbers in that range for which it has no text.
  std::string (*Raison)(std::uint8_t, const TTraductionAction&);
  std::uint8_t DernierGenre;
};

const TGenreRefusSuppression scRefusClasses{
    {"WinAffClasseSuppressionImpossibleUneClasseUnReferencement_S",
     "WinAffClasseSuppressionImpossibleUneClasseDeuxReferencements_S",
     "WinAffClasseSuppressionImpossibleUneClasseTroisReferencements_S"},
    {"WinAffClasseSuppressionImpossiblePlusieursClassesUnReferencement_DD",
     "WinAffClasseSuppressionImpossiblePlusieursClassesDeuxReferencements_DD",
     "WinAffClasseSuppressionImpossiblePlusieursClassesTroisReferencements_DD"},
    {"WinAffClasseSuppressionImpossibleToutesLesClassesUnReferencement",
     "WinAffClasseSuppressionImpossibleToutesLesClassesDeuxReferencements",
     "WinAffClasseSuppressionImpossibleToutesLesClassesTroisReferencements"},
    &RaisonRefusClasse,
    DernierGenreRefClasse};

// Same layout as scRefusClasses, with the wording of parts. The two tables are not
// interchangeable, because a given bit stands for one reason in a class and for another in a part.
const TGenreRefusSuppression scRefusParties{
    {"WinAffClasseSuppressionImpossibleUnePartieDeClasseUnReferencement_S",
     "WinAffClasseSuppressionImpossibleUnePartieDeClasseDeuxReferencements_S",
     "WinAffClasseSuppressionImpossibleUnePartieDeClasseTroisReferencements_S"},
    {"WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesUnReferencement_DD",
     "WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesDeuxReferencements_DD",
     "WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesTroisReferencements_DD"},
    {"WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesUnReferencement",
     "WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesDeuxReferencements",
     "WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesTroisReferencements"},
    &RaisonRefusPartie,
    DernierGenreRefPartie};

// The templates translated, composed with the reasons of the set's kinds in increasing order.
std::string scComposer(const TGenreRefusSuppression& g, const std::array<const char*, 3>& cles,
                       std::uint32_t references, const TTraductionAction& tr) {
  // The three variants are translated before the number of reasons is known; ComposerChaine
  // receives them all together with the reasons.
  std::array<std::string, 3> modeles;
  for (std::size_t i = 0; i < 3; ++i) modeles[i] = tr(cles[i]);
  std::vector<std::string> raisons;
  // Bit number and kind number are the same thing here: references 0b110 gives the reasons of
  // kinds 1 and 2, in that order. The counter is 32 bits wide and narrowed only for the call. A
  // kind without wording still adds an empty string to the list.
  for (std::uint32_t genre = 0; genre <= g.DernierGenre; ++genre)
    if ((references & (1u << genre)) != 0) raisons.push_back(g.Raison(static_cast<std::uint8_t>(genre), tr));
  return ComposerChaine(modeles, raisons);
}

// Chooses the wording from the counts. One refusal names its element, whether or not others are
// left. Several refusals give numbers while something can still be deleted, and use the "all"
// wording once nothing is left.
std::string scRefus(const TGenreRefusSuppression& g, std::uint32_t refuses, std::uint32_t restants,
                    const std::string& nomRefuse, std::uint32_t references, const TTraductionAction& tr) {
  if (refuses == 0) return {};
  if (refuses == 1) return scFormater(scComposer(g, g.Un, references, tr), {nomRefuse});
  // The second number is the total, not the remainder: 3 refused and 5 left are announced as 3 out
  // of 8. Widening before the addition keeps the sum from wrapping at 32 bits.
  if (restants > 0)
    return scFormater(scComposer(g, g.Plusieurs, references, tr),
                      {static_cast<std::int64_t>(refuses), static_cast<std::int64_t>(refuses) + restants});
  return scComposer(g, g.Tous, references, tr);
}

// The walk of one kind's elements, from the last to the first: the missing ones out silently,
// the referenced ones out and explained.
template <class Existe, class References, class Nom>
std::string scVerifier(std::vector<std::uint32_t>& elements, const TGenreRefusSuppression& g, Existe existe,
                       References references, Nom nom, const TTraductionAction& tr) {
  // The bits of all refused elements are merged in cumul, so the message lists each reason once
  // and does not say which element it belongs to.
  std::uint32_t refuses = 0, dernierRefuse = 0, cumul = 0;
  // Going backwards lets an element be erased without disturbing the walk, since only positions
  // already visited shift. The test happens before the decrement, so an empty vector ends at once
  // in spite of the unsigned index.
  for (std::size_t i = elements.size(); i-- > 0;) {
    const std::uint32_t n = elements[i];
    // A missing element leaves without being counted, so it weighs neither in the refusals nor in
    // the total. With {3, 5, 8, 9}, 5 missing and 8 and 9 referenced, the message speaks of 2
    // refused out of 3, and {3} is left.
    if (!existe(n)) {
      elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const std::uint32_t r = references(n);
    if (r == 0) continue;
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
    cumul |= r;
    ++refuses;
    dernierRefuse = n;
  }
  // By now the vector holds only the deletable elements, so its size is the remainder. The name is
  // read for a single refusal only, the one case whose wording uses it; dernierRefuse is then that
  // very element.
  return scRefus(g, refuses, static_cast<std::uint32_t>(elements.size()), refuses == 1 ? nom(dernierRefuse) : "",
                 cumul, tr);
}

}  // namespace

// Kinds with no wording of their own, RefClasseVide among them, give an empty string.
std::string RaisonRefusClasse(std::uint8_t genre, const TTraductionAction& tr) {
  switch (genre) {
    case RefClasseCours: return tr("WinAffClasseRefClasseParRelationCoursRessourceDeCours");
    case RefClasseConseils: return tr("WinAffClasseRefClasseParRelationCoursRessourceDeConseilDeClasse");
    case RefClassePartieNonSupprimable: return tr("WinAffClasseRefClasseSuppressionPartieDeClasseImpossible");
    default: return {};
  }
}

std::string RaisonRefusPartie(std::uint8_t genre, const TTraductionAction& tr) {
  switch (genre) {
    case RefPartieCours: return tr("WinAffClasseRefPartieDeClasseParRelationCoursRessource");
    case RefPartiePartitionSysteme: return tr("WinAffClasseRefPartieDeClasseParPartitionSysteme");
    default: return {};
  }
}

// ---- The reads over a base

bool TSourceSuppressionClassesBase::ClasseExiste(std::uint32_t classe) { return TAccesClasses::Existe(Base, classe); }

// Answers which of the kinds asked for in the mask hold this class, one bit per kind. Each block
// is skipped when its bits are not asked for, which spares the walk over the relations. A missing
// class has no reference.
std::uint32_t TSourceSuppressionClassesBase::ReferencesClasse(std::uint32_t classe, std::uint32_t masque) {
  if (!TAccesClasses::Existe(Base, classe)) return 0;
  std::uint32_t references = 0;
  if ((masque & (1u << RefClasseVide)) != 0 && classe == TAccesClasses::NumeroVide(Base))
    references |= 1u << RefClasseVide;
  // One walk serves both course kinds, as the status of each course decides which bit it sets. A
  // relation whose course cannot be read adds nothing.
  if ((masque & ((1u << RefClasseCours) | (1u << RefClasseConseils))) != 0)
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(Base, GenreClasse, classe)) {
      TypeCours c;
      if (TCours::Lire(Base, TRelationCoursRessource::GetNumeroCours(Base, relation), c))
        references |= 1u << (c.StatutCours == SC_ConseilDeClasse ? RefClasseConseils : RefClasseCours);
    }
  if ((masque & (1u << RefClassePartieNonSupprimable)) != 0 &&
      TAccesClasses::Usages(Base, classe, UC_PartiesUtilisees) != 0)
    references |= 1u << RefClassePartieNonSupprimable;
  // The final mask is needed: when only one of the two course kinds is asked for, the shared walk
  // may still have set the bit of the other.
  return references & masque;
}

std::string TSourceSuppressionClassesBase::NomClasse(std::uint32_t classe) { return TAccesClasses::GetNom(Base, classe); }

bool TSourceSuppressionClassesBase::PartieExiste(std::uint32_t partie) {
  return TAccesPartiesDeClasse::Existe(Base, partie);
}

// The usage bits are handed over without conversion, which holds only while both numberings agree.
// The assertion stops the build if one of them is renumbered alone.
std::uint32_t TSourceSuppressionClassesBase::ReferencesPartie(std::uint32_t partie, std::uint32_t masque) {
  // The part kind's usage bits are the reference kinds.
  static_assert(UtilisationPartieVide == 1u << RefPartieVide && UtilisationPartieCours == 1u << RefPartieCours &&
                UtilisationPartiePartitionGeneree == 1u << RefPartiePartitionSysteme);
  return TAccesPartiesDeClasse::Utilisations(Base, partie, masque) & masque;
}

std::string TSourceSuppressionClassesBase::NomPartie(std::uint32_t partie) {
  return TAccesPartiesDeClasse::GetNomFormate(Base, partie, FormatNomPartieSuppression);
}

// ---- The record

void InitialiserMultiEditionClasses(TypeMultiEditionListeClasses& m, const std::vector<std::uint32_t>& elements,
                                    const TTraductionAction& tr) {
  // Starting from a fresh record drops the sets and refusals of an earlier deletion. The texts are
  // translated here once, so the question and the error notice need no translation function later.
  m = TypeMultiEditionListeClasses{};
  m.Titre = tr("WinAffProfesseurSuppressionImpossible");
  m.ConfirmationUneClasse = tr("WinAffClasseConfirmationSuppressionUneClasse_S");
  m.ConfirmationUnePartie = tr("WinAffClasseConfirmationSuppressionUnePartieDeClasse_S");
  m.ConfirmationPlusieursClasses = tr("WinAffClasseConfirmationSuppressionPlusieursClasses_D");
  m.ConfirmationAutresClasses = tr("WinAffClasseConfirmationSuppressionAutresClasses_D");
  m.ConfirmationPlusieursParties = tr("WinAffClasseConfirmationSuppressionPlusieursPartiesDeClasses_D");
  m.ConfirmationAutresParties = tr("WinAffClasseConfirmationSuppressionAutresPartiesDeClasses_D");
  m.ConfirmationPlusieursClassesEtParties = tr("WinAffClasseConfirmationSuppressionPlusieursClassesEtParties_D");
  m.ConfirmationAutresClassesEtParties = tr("WinAffClasseConfirmationSuppressionAutresClassesEtParties_D");
  m.ErreurUneClasse = tr("WinAffClasseErreurSuppressionUneClasse_S");
  m.ErreurUnePartie = tr("WinAffClasseErreurSuppressionUnePartieDeClasse_S");
  m.ErreurPlusieursClasses = tr("WinAffClasseErreurSuppressionPlusieursClasses_D");
  m.ErreurPlusieursParties = tr("WinAffClasseErreurSuppressionPlusieursPartiesDeClasses_D");
  m.ErreurPlusieursClassesEtParties = tr("WinAffClasseErreurSuppressionPlusieursClassesEtParties_D");
  for (const std::uint32_t e : elements) {
    // A level row names no class or part (its level is no part number).
    if (EstElementNiveau(e)) continue;
    // An element packs two numbers: anything above 0xFFFF is a part, whose number is the upper
    // half. 0x00050003 gives part 5 and its lower half is dropped, while 0x0003 is class 3.
    if (e > 0xFFFFu)
      m.Parties.push_back(e >> 16);
    else
      m.Classes.push_back(e);
  }
  // Index sets: increasing, each number once.
  for (std::vector<std::uint32_t>* v : {&m.Classes, &m.Parties}) {
    // Sorting comes first because unique removes only neighbouring repeats: {7, 3, 7} becomes {3,
    // 7}. Without this a number selected twice would be checked and counted twice.
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
}

// For a caller that already holds the counts and the merged reference bits. The wording follows
// the same rules as VerifierSuppressionClasses, and zero refusals give an empty text.
std::string RefusSuppressionClasses(std::uint32_t refuses, std::uint32_t restants, const std::string& nomRefuse,
                                    std::uint32_t references, const TTraductionAction& tr) {
  return scRefus(scRefusClasses, refuses, restants, nomRefuse, references, tr);
}

std::string RefusSuppressionParties(std::uint32_t refuses, std::uint32_t restants, const std::string& nomRefuse,
                                    std::uint32_t references, const TTraductionAction& tr) {
  return scRefus(scRefusParties, refuses, restants, nomRefuse, references, tr);
}

// Reduces m.Classes to what can be deleted and replaces m.RefusClasses. The option changes which
// references are grounds for refusal, through the mask.
void VerifierSuppressionClasses(TypeMultiEditionListeClasses& m, ISourceSuppressionClasses& source, bool optionVS,
                                const TTraductionAction& tr) {
  const std::uint32_t masque = MasqueSuppressionClasses(optionVS);
  // The mask is given to the source and applied again to its answer, so a source that reports more
  // than was asked cannot cause a refusal.
  m.RefusClasses = scVerifier(
      m.Classes, scRefusClasses, [&](std::uint32_t c) { return source.ClasseExiste(c); },
      [&](std::uint32_t c) { return source.ReferencesClasse(c, masque) & masque; },
      [&](std::uint32_t c) { return source.NomClasse(c); }, tr);
}

// Counterpart for m.Parties and m.RefusParties. The mask is a constant here, so the option that
// matters for classes has no effect on parts.
void VerifierSuppressionParties(TypeMultiEditionListeClasses& m, ISourceSuppressionClasses& source,
                                const TTraductionAction& tr) {
  m.RefusParties = scVerifier(
      m.Parties, scRefusParties, [&](std::uint32_t p) { return source.PartieExiste(p); },
      [&](std::uint32_t p) { return source.ReferencesPartie(p, MasqueSuppressionPartie) & MasqueSuppressionPartie; },
      [&](std::uint32_t p) { return source.NomPartie(p); }, tr);
}

// ---- What is put to the user

TQuestionAction QuestionSuppressionClasses(const TypeMultiEditionListeClasses& m, const std::string& nomUnique) {
  const auto c = static_cast<std::int64_t>(m.Classes.size()), p = static_cast<std::int64_t>(m.Parties.size());
  // The three counts cover what is left after the checks; refused elements appear only through
  // their texts.
  const std::int64_t t = c + p;
  std::string message = m.RefusClasses;
  // The line break goes between two refusals only, so a single one gets no blank line before or
  // after it.
  if (!m.RefusClasses.empty() && !m.RefusParties.empty()) message += "\r\n";
  message += m.RefusParties;
  const bool refus = !message.empty();
  TQuestionAction q;
  q.Toujours = true;
  // With nothing left to delete, the answer is a notice instead of a question, and it carries the
  // refusals alone. If every element was simply missing, that text is empty.
  if (t == 0) {
    q.Avis = true;
    q.Titre = m.Titre;
    q.Texte = message;
    return q;
  }
  if (refus) message += "\r\n";
  // Example with 2 classes and 1 part left: without a refusal the text for both kinds is formatted
  // with 3; after a refusal the "others" text takes the same 3. The name nomUnique serves only
  // when a single element is left and nothing was refused.
  q.Demander = true;
  // After a refusal, what is left is "the others", counted even when one is left.
  if (refus)
    q.Texte = message + (c == 0   ? scFormater(m.ConfirmationAutresParties, {p})
                         : p == 0 ? scFormater(m.ConfirmationAutresClasses, {c})
                                  : scFormater(m.ConfirmationAutresClassesEtParties, {t}));
  else if (t == 1)
    q.Texte = scFormater(c == 1 ? m.ConfirmationUneClasse : m.ConfirmationUnePartie, {nomUnique});
  else
    q.Texte = c == 0   ? scFormater(m.ConfirmationPlusieursParties, {p})
              : p == 0 ? scFormater(m.ConfirmationPlusieursClasses, {c})
                       : scFormater(m.ConfirmationPlusieursClassesEtParties, {t});
  return q;
}

// Words the failure of a deletion that was tried, from the sets still in the record. Unlike the
// question it repeats no refusal, and it sets no title.
TQuestionAction AvisErreurSuppressionClasses(const TypeMultiEditionListeClasses& m, const std::string& nomUnique) {
  const auto c = static_cast<std::int64_t>(m.Classes.size()), p = static_cast<std::int64_t>(m.Parties.size());
  TQuestionAction q;
  q.Avis = true;
  q.Toujours = true;
  if (c + p == 1)
    q.Texte = scFormater(c == 1 ? m.ErreurUneClasse : m.ErreurUnePartie, {nomUnique});
  else if (c == 0)
    q.Texte = scFormater(m.ErreurPlusieursParties, {p});
  else if (p == 0)
    q.Texte = scFormater(m.ErreurPlusieursClasses, {c});
  else
    q.Texte = scFormater(m.ErreurPlusieursClassesEtParties, {c + p});
  return q;
}

TQuestionAction RefusSuppressionUnePartie(const std::string& nom, std::uint32_t references,
                                          const TTraductionAction& tr) {
  TQuestionAction q;
  q.Avis = true;
  q.Toujours = true;
  q.Titre = tr("WinAffProfesseurSuppressionImpossible");
  // The counts 1 and 0 select the wording for a single element, so the name is shown along with
  // the reasons found in references.
  q.Texte = RefusSuppressionParties(1, 0, nom, references, tr);
  return q;
}

// Asks about one part without needing a record; the text is the one InitialiserMultiEditionClasses
// stores in ConfirmationUnePartie.
TQuestionAction QuestionSuppressionUnePartie(const std::string& nom, const TTraductionAction& tr) {
  TQuestionAction q;
  q.Demander = true;
  q.Toujours = true;
  q.Texte = scFormater(tr("WinAffClasseConfirmationSuppressionUnePartieDeClasse_S"), {nom});
  return q;
}

}  // namespace brevanor
