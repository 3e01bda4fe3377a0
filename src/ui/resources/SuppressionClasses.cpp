/*
 * Carries one record of class and part numbers through the whole deletion. It is filled from the
 * marked elements, reduced by the checks, confirmed, replaced by what the orders could not delete,
 * then shown and emptied. Parts and classes go out as separate array orders, whose arrays
 * afterwards hold the failures. The deletion of a single current part uses no record: it checks,
 * asks and sends one order. Both entries begin with the same test of whether the base takes
 * deletions.
 */
#include "ui/resources/SuppressionClasses.h"

#include <algorithm>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/LiensPersonnes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/courses/QuestionsActions.h"
#include "ui/resources/models/ListeClasses.h"

namespace brevanor {

namespace {

// The result can be called without a test; calling an empty std::function would throw.
TTraductionAction supclTraduction(const TTraductionAction& tr) {
  if (tr) return tr;
  return [](std::string_view cle) { return TraduireOuCle(cle); };
}

// Ranks start at 0; a null array gives an empty list.
std::vector<std::uint32_t> supclNumeros(const TArrayOfNumero* tableau) {
  std::vector<std::uint32_t> numeros;
  for (std::int32_t i = 0; tableau != nullptr && i < tableau->NombreElements(); ++i)
    numeros.push_back(tableau->ElementDeRang(i));
  return numeros;
}

// The parts' array order: the parts it failed to delete.
std::vector<std::uint32_t> supclSupprimerParties(TNetBase* base, const std::vector<std::uint32_t>& parties,
                                                 bool gestionParEleve) {
  if (parties.empty()) return {};
  // The order is owned until the function returns, because its array is read after it has run.
  TPossede<TOrdreDBReseauModal> ordre(OrdreSupprimerTableauDePartiesDeClasse(base, parties, gestionParEleve, 0));
  auto* tableau = dynamic_cast<TOrdreDBReseauTableau*>(ordre.get());
  // With no order, or one that holds no array, nothing is run and every part is returned as kept.
  if (tableau == nullptr) return parties;
  // The result is freed unread: the outcome is taken from the order's array. If parts 5 and 9 were
  // sent and 9 remains, 9 is the failure.
  Liberer(ordre->Executer());
  return supclNumeros(tableau->GetTableau());
}

// The classes' array order: the classes it failed to delete.
std::vector<std::uint32_t> supclSupprimerClasses(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                                 bool gestionParEleve) {
  if (classes.empty()) return {};
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (const std::uint32_t c : classes) (void)tableau->Ajouter(c);
  TResultatParCode* r = nullptr;
  (void)SupprimerTableauDeClasses(TableClasse(base), *tableau, gestionParEleve, &r);  // the failed left in the array
  // The order hands its result over through `r`; only the array's remaining content is used.
  Liberer(r);
  return supclNumeros(tableau.get());
}

// The elements the orders kept: those they gave back that are still there (a part deleted
// with its class is gone).
void supclGarderExistants(TypeMultiEditionListeClasses& m, ISourceSuppressionClasses& source) {
  std::erase_if(m.Classes, [&](std::uint32_t c) { return !source.ClasseExiste(c); });
  std::erase_if(m.Parties, [&](std::uint32_t p) { return !source.PartieExiste(p); });
  for (std::vector<std::uint32_t>* v : {&m.Classes, &m.Parties}) {
    // Sorted first because std::unique removes only neighbouring duplicates: 7, 4, 7 becomes 4, 7.
    // The sizes must be exact, since a single element is reported by its name.
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
}

// The name of the one element of the record; empty with several.
std::string supclNomUnique(const TypeMultiEditionListeClasses& m, ISourceSuppressionClasses& source) {
  // An empty record gives an empty name too, so front() is only called on a set with one element.
  if (m.Classes.size() + m.Parties.size() != 1) return {};
  return m.Classes.size() == 1 ? source.NomClasse(m.Classes.front()) : source.NomPartie(m.Parties.front());
}

}  // namespace

// ---- The record's question and end

// The go-ahead: the refusals and the question put whatever the confirmations.
std::uint8_t ConfirmerMultiEditionClasses(const TypeMultiEditionListeClasses& m, ISourceSuppressionClasses& source) {
  return PoserQuestionAction(QuestionSuppressionClasses(m, supclNomUnique(m, source)), true) ? 1 : 0;
}

// After the orders: the displays refreshed (the deleted rows leave the list), then what the
// orders kept selected again and reported, the record freed.
void TerminerMultiEditionClasses(TNetBase* base, TypeMultiEditionListeClasses& m, ISourceSuppressionClasses& source,
                                 IServicesSuppressionClasses& services, bool listeANiveaux) {
  // Runs also when the user answered No or nothing was left to delete.
  services.ActualiserAffichages(listeANiveaux);
  // Without the go-ahead the sets still hold elements that were never sent, which must not be
  // reported as failures.
  if (m.Confirme != 0 && !(m.Classes.empty() && m.Parties.empty())) {
    std::vector<std::uint32_t> elements(m.Classes.begin(), m.Classes.end());
    // Class 12 with part 3 becomes 3 × 65536 + 12 = 196620. The class is read from the base, so
    // the part must still exist, which supclGarderExistants has ensured.
    for (const std::uint32_t p : m.Parties) elements.push_back(ElementClasse(TAccesPartiesDeClasse::GetClasse(base, p), p));
    services.SelectionnerElements(elements);
    // The name and the notice are built from the sets, so this must come before they are emptied.
    MontrerAvisAction(AvisErreurSuppressionClasses(m, supclNomUnique(m, source)), true);
  }
  m.Classes.clear();
  m.Parties.clear();
}

// ---- The kit's class display

std::vector<std::uint32_t> TServicesSuppressionClassesKit::ElementsMarques() {
  if (ContexteKit() == nullptr) return {};
  const TypeTableauIndices& marques = SelectionsParGenre()[genreaffichage::Classes].SelectionReference;
  const std::uint32_t* e = marques.Elements();
  // A copy, so the record does not depend on the display's set, which is replaced later. A null
  // pointer gives an empty list.
  return e != nullptr ? std::vector<std::uint32_t>(e, e + marques.Nombre()) : std::vector<std::uint32_t>{};
}

void TServicesSuppressionClassesKit::SelectionnerElements(const std::vector<std::uint32_t>& elements) {
  TServicesModificationsListesKit().RemplacerSelection(genreaffichage::Classes, elements);
}

void TServicesSuppressionClassesKit::ActualiserAffichages(bool complet) {
  // The qualified name reaches the free function; without it the call would resolve to this
  // method.
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true, complet, 0, 0);
}

bool TServicesSuppressionClassesKit::ConsultationSeule() { return TServicesModificationsListesKit().ConsultationSeule(); }

// ---- The deletions

bool SuppressionClassesRefusee(TNetBase* base, IServicesSuppressionClasses& services) {
  // The null test comes first because the next one reads the base.
  return base == nullptr || base->GetModeOuverture() == GOF_LectureSeule || services.ConsultationSeule();
}

void SupprimerClassesEtPartiesSelectionnees(TContenuListeClasses& contenu, IServicesSuppressionClasses& services,
                                            const TTraductionAction& traduction) {
  TNetBase* base = contenu.Genre.GetBase();
  if (SuppressionClassesRefusee(base, services)) return;
  const TTraductionAction tr = supclTraduction(traduction);
  TSourceSuppressionClassesBase source(base);
  TypeMultiEditionListeClasses m;
  InitialiserMultiEditionClasses(m, services.ElementsMarques(), tr);
  VerifierSuppressionClasses(m, source, services.OptionVS(), tr);
  VerifierSuppressionParties(m, source, tr);
  m.Confirme = ConfirmerMultiEditionClasses(m, source);
  if (m.Confirme != 0) {
    // Read once, so that both orders run under the same setting.
    const bool gestionParEleve = GestionParEleveDeBase(base);
    m.Parties = supclSupprimerParties(base, m.Parties, gestionParEleve);
    m.Classes = supclSupprimerClasses(base, m.Classes, gestionParEleve);
    // Must follow both orders: if the parts' order kept part 3 but its class 12 was then deleted,
    // part 3 leaves the record here.
    supclGarderExistants(m, source);
  }
  // Reached with or without the go-ahead; `Confirme` tells the two cases apart.
  TerminerMultiEditionClasses(base, m, source, services, (contenu.Genre.Drapeaux & RL_Niveaux) != 0);
}

bool SupprimerPartieDeClasseCourante(TNetBase* base, IServicesSuppressionClasses& services,
                                     const TTraductionAction& traduction) {
  if (SuppressionClassesRefusee(base, services)) return false;
  TNetGenre* table = TAccesPartiesDeClasse::Table(base);
  if (table == nullptr || table->Curseur() == nullptr) return false;
  const std::uint32_t partie = TypeQo::ArticleCourant(table->Curseur());
  // The cursor's current number may match no existing part, so it is checked before its name and
  // references are read.
  if (!TAccesPartiesDeClasse::Existe(base, partie)) return false;
  const TTraductionAction tr = supclTraduction(traduction);
  TSourceSuppressionClassesBase source(base);
  const std::string nom = source.NomPartie(partie);
  // Only the low 16 bits count: 0x20003 is taken as 3. That number decides the refusal and goes
  // into its text.
  const std::uint32_t references = source.ReferencesPartie(partie, MasqueSuppressionPartie) & 0xFFFFu;
  if (references != 0) {
    MontrerAvisAction(RefusSuppressionUnePartie(nom, references, tr), true);
    return false;
  }
  // False therefore covers a refusal, a No and a failed order alike; the caller cannot tell them
  // apart.
  if (!PoserQuestionAction(QuestionSuppressionUnePartie(nom, tr), true)) return false;
  return ExecuterOrdreGenre(OrdreSupprimerPartieDeClasse(base, partie, GestionParEleveDeBase(base), false, 0), nullptr);
}

}  // namespace brevanor
