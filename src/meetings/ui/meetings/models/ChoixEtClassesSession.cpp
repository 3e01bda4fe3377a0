// The session chooser's rules and the classes of a meeting session.
#include "meetings/ui/meetings/models/ChoixEtClassesSession.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/QoComparaisons.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/GenerationRencontres.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {
// Numbered placeholders: Remplir passes the label as 0 and the day as 1, so a translated text can
// swap them without a change to the call.
constexpr TChaineDeRessource RS_ItemSession{"FicChoixSessionRencontre_RS_ItemSession_SSS", "%0:s du %1:s"};
}  // namespace

// The identifiers "1" and "2" are the ones TexteClasse compares; a column added here shows empty
// text until it has a branch there.
const TColonneListeConseils ColonnesClassesSessionRencontre[2] = {
    {"1", 84, "", "FicAffListeClasseSessionRencontreNom", false},
    {"2", 84, "", "FicAffListeClasseSessionRencontreProfPrinc", false},
};

// Gives a rank from 1, not an index: the smallest name not below the typed text, both cut to 16
// characters. With 3A, 4B and 5C, typing "4" gives 2. The list need not be sorted, since every
// name is compared. An empty list gives 0.
std::uint32_t RangClasseTapee(TNetBase* base, const std::vector<std::uint32_t>& classes, const std::string& texte) {
  TTexteCourt<16> tape, nom;
  EcrireTexteCourt(&tape, 16, platform::PremiersCaracteres(texte, 16));
  std::uint32_t trouve = 0;
  TTexteCourt<16> meilleur;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    EcrireTexteCourt(&nom, 16, TAccesClasses::GetNom(base, classes[i]));
    if (ComparerTexteCourt(&nom, &tape, sizeof nom) < 0) continue;
    // The strict comparison keeps the first of two classes with equal names.
    if (trouve == 0 || ComparerTexteCourt(&nom, &meilleur, sizeof nom) < 0) {
      trouve = static_cast<std::uint32_t>(i + 1);
      meilleur = nom;
    }
  }
  // Text beyond every name falls back to the last class of the list: "6" typed over 3A, 4B and 5C
  // gives 3.
  return trouve != 0 ? trouve : static_cast<std::uint32_t>(classes.size());
}

// Sorting pairs puts classes of the same name in order of their number, so the result does not
// depend on the order of the links. Numbers without an existing class are dropped.
std::vector<std::uint32_t> ClassesSessionParNom(TNetBase* base, std::uint32_t session) {
  std::vector<std::pair<std::string, std::uint32_t>> c;
  for (const std::uint32_t n : ClassesDeSessionRencontre(base, session))
    if (TAccesClasses::Existe(base, n)) c.emplace_back(TAccesClasses::GetNom(base, n), n);
  std::ranges::sort(c);
  std::vector<std::uint32_t> classes;
  for (const auto& e : c) classes.push_back(e.second);
  return classes;
}

TModeleChoixSessionRencontre::TModeleChoixSessionRencontre(TNetBase* base, IServicesRencontres* services)
    : Base(base), Services(services) {
  // Read once here, then passed unchanged to the displays at each Annoncer.
  ActualiserListe = !Servir().AffichageRencontresSansListe();
  Remplir();
}

// Rebuilds both lists from the current session and class, so these must be set before the call.
// Sessions runs parallel to NumerosSessions; SessionItem stays -1 when the current session is not
// listed.
void TModeleChoixSessionRencontre::Remplir() {
  TContexteRencontres& c = ContexteRencontres(Base);
  NumerosSessions = SessionsRencontreParNom(Base);
  Sessions.clear();
  SessionItem = -1;
  for (const std::uint32_t s : NumerosSessions) {
    if (s == SessionRencontreCourante(Base)) SessionItem = static_cast<int>(Sessions.size());
    Sessions.push_back(Formater(TexteRessource(RS_ItemSession),
                                {TSessionRencontre::GetLibelle(Base, s), TSessionRencontre::GetJourEnTexte(Base, s)}));
  }
  NumerosClasses = ClassesSessionParNom(Base, SessionRencontreCourante(Base));
  // Row 0 stands for all the classes and has no entry in NumerosClasses, so the class at row i is
  // NumerosClasses[i - 1].
  Classes = {TraduireOuCle("FicChoixSessionRencontreToutesLesClasses")};
  ClasseItem = 0;
  for (const std::uint32_t k : NumerosClasses) {
    // The size before the push is the row the name is about to take: 1 for the first class.
    if (k == c.ClasseRencontreCourante) ClasseItem = static_cast<int>(Classes.size());
    Classes.push_back(TAccesClasses::GetNom(Base, k));
  }
}

void TModeleChoixSessionRencontre::Annoncer() {
  Servir().ActualiserAffichagesApresChoix(ActualiserListe);
  Servir().MettreAJourArborescence();
}

// Returns true only when the session really changes; a row out of range or the session already
// current announces nothing.
bool TModeleChoixSessionRencontre::ChoisirSession(int item) {
  if (item < 0 || item >= static_cast<int>(NumerosSessions.size())) return false;
  const std::uint32_t s = NumerosSessions[static_cast<std::size_t>(item)];
  TContexteRencontres& c = ContexteRencontres(Base);
  if (s == SessionRencontreCourante(Base)) return false;
  ChoisirSessionRencontre(Base, s);
  // The class filter goes back to all the classes before Remplir, which would otherwise look for
  // the former session's class among the new ones.
  c.ClasseRencontreCourante = 0;
  Servir().SelectionnerSessions({s});
  Remplir();
  Annoncer();
  return true;
}

// Row 3 gives NumerosClasses[2]; row 0 and rows out of range give 0, all the classes. The lists
// are not refilled, as they depend on the session and not on the class chosen.
bool TModeleChoixSessionRencontre::ChoisirClasse(int item) {
  TContexteRencontres& c = ContexteRencontres(Base);
  const std::uint32_t k = item > 0 && item <= static_cast<int>(NumerosClasses.size())
                              ? NumerosClasses[static_cast<std::size_t>(item - 1)]
                              : 0;
  if (k == c.ClasseRencontreCourante) return false;
  c.ClasseRencontreCourante = k;
  ClasseItem = k == 0 ? 0 : item;
  Annoncer();
  return true;
}

TModeleClassesSessionRencontre::TModeleClassesSessionRencontre(TNetBase* base, IServicesRencontres* services)
    : Base(base), Services(services) {}

// Read again at each call, so a class added or removed shows without any cache to refresh.
std::vector<std::uint32_t> TModeleClassesSessionRencontre::Classes() const {
  return ClassesSessionParNom(Base, SessionRencontreCourante(Base));
}

std::string TModeleClassesSessionRencontre::TexteClasse(std::uint32_t classe, std::string_view colonne) const {
  TypeClasse a;
  if (!TAccesClasses::LireArticle(Base, classe, a)) return {};
  if (colonne == "1") return TAccesClasses::GetNom(Base, classe);
  if (colonne != "2") return {};
  // The space is added only with a title of address, so a name without one does not start with a
  // blank.
  const auto nom = [&](std::uint32_t p) {
    const std::string civilite = TAccesProfesseurs::GetCivilite(Base, p);
    return civilite.empty() ? TAccesProfesseurs::GetNom(Base, p) : civilite + " " + TAccesProfesseurs::GetNom(Base, p);
  };
  // The second head teacher is looked at only when the first exists; otherwise the cell is empty.
  if (a.ProfPrincipal == 0 || !TAccesProfesseurs::Existe(Base, a.ProfPrincipal)) return {};
  std::string t = nom(a.ProfPrincipal);
  if (a.ProfPrincipal2 != 0 && TAccesProfesseurs::Existe(Base, a.ProfPrincipal2)) t += ", " + nom(a.ProfPrincipal2);
  return t;
}

std::string TModeleClassesSessionRencontre::Titre() const {
  const std::uint32_t s = SessionRencontreCourante(Base);
  return TSessionRencontre::GetLibelle(Base, s) + " - " + TraduireOuCle("FicAffListeClasseSessionRencontreClasseSession");
}

bool TModeleClassesSessionRencontre::Ajouter(const TRect& ancre) {
  std::vector<std::uint32_t> classes;
  // Tested before the chooser opens, so nobody picks classes that could not be added.
  if (!CreationPossible() || !Servir().ChoisirClasses(classes, ancre)) return false;
  return AjouterClasses(classes);
}

// All the classes go through one transaction, and the first failure stops the loop and makes the
// whole call fail. The right to create is tested again because this method can be called without
// Ajouter.
bool TModeleClassesSessionRencontre::AjouterClasses(const std::vector<std::uint32_t>& classes) {
  const std::uint32_t session = SessionRencontreCourante(Base);
  if (classes.empty() || !CreationPossible()) return false;
  // Filled by the calls inside the transaction and owned here: it must outlive the refusal text
  // and be deleted on both paths. It may still be null.
  TResultatParCode* r = nullptr;
  const bool fait = EssayerDansTransaction(Base, [&] {
    for (const std::uint32_t k : classes) {
      // A class already in the session gets no second link, but its meetings are still brought up
      // to date.
      if (!ClasseDansSessionRencontre(Base, k, session) &&
          !CreerLien(GenreRelationClasseSessionRencontre, Base, k, session, 0, &r, 0))
        return false;
      if (!ActualiserRencontresDeClassePourSession(Base, k, session, &r, 0)) return false;
    }
    return true;
  });
  if (!fait) Servir().Information(TexteRefus(r, "FicListeSessionRencontreModificationImpossible"));
  delete r;
  if (fait) Servir().ActualiserAffichages();
  return fait;
}

// Acts on the first class of the selection only, whatever its size.
bool TModeleClassesSessionRencontre::Supprimer(const std::vector<std::uint32_t>& selection) {
  const std::uint32_t session = SessionRencontreCourante(Base);
  if (selection.empty() || Servir().Consultation()) return false;
  const std::uint32_t classe = selection.front();
  const std::uint32_t lien = LienClasseSessionRencontre(Base, classe, session);
  // The link is checked first, so no confirmation is asked for a class that is not in the session.
  if (lien == 0 || !Servir().Question(TraduireOuCle("FicAffListeClasseSessionRencontreConfirmSupClasse"))) return false;
  TResultatParCode* r = nullptr;
  const bool fait = EssayerDansTransaction(Base, [&] {
    // The link goes first, so the meetings are updated with the class already out of the session;
    // if the removal fails, the update is not run.
    return SupprimerLien(GenreRelationClasseSessionRencontre, Base, lien, &r, 0) &&
           ActualiserRencontresDeClassePourSession(Base, classe, session, &r, 0);
  });
  if (!fait) Servir().Information(TexteRefus(r, "FicListeSessionRencontreModificationImpossible"));
  delete r;
  if (fait) Servir().ActualiserAffichages();
  return fait;
}

bool TServicesChoixClassesRencontre::ClasseDansSessionRencontre(std::uint32_t classe) {
  TNetBase* base = Base ? Base() : nullptr;
  const std::uint32_t session = SessionRencontreCourante(base);
  // The qualified name is required: inside this method the plain one finds the member, which hides
  // the free function of three arguments.
  return base != nullptr && session != 0 && brevanor::ClasseDansSessionRencontre(base, classe, session);
}

}  // namespace brevanor
