/*
 * Reads class council sessions from a base for the HTML publication window and for the planning
 * print dialog. Both go through one adapter, which holds a base and a session number and turns the
 * stored councils, courses, relations and convocations into print records. The publication finds
 * sessions by ident through a cache kept by its environment's callbacks, while the print dialog
 * builds an adapter directly from a session number. The installers register these two routes and
 * the matching removers withdraw them.
 */
#include "app/composition/PublicationConseilsProgramme.h"

#include <algorithm>
#include <map>

#include "meetings/ui/councils/FicheImpressionEmploiConseilsProgramme.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/establishment/HorairesSession.h"
#include "model/people/Salles.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetQo.h"
#include "print/outputs/FicheHTML.h"
#include "print/timetables/EmailEmploiSmtp.h"

namespace brevanor {

// A session whose record can't be read gets number 0, the mark DIdent tests afterwards.
TSessionConseilsImpBase::TSessionConseilsImpBase(TNetBase* base, std::uint32_t session) : Base(base), Numero(session) {
  if (!TSessionConseil::LireArticle(base, session, Article)) Numero = 0;
}

// Gives null for ident 0, for a base without the session table, for an ident that matches no
// session and for a record that fails to read.
std::unique_ptr<TSessionConseilsImpBase> TSessionConseilsImpBase::DIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* table = TSessionConseil::Table(base);
  const std::uint32_t numero = table != nullptr && ident != 0 ? TNetQo::NumeroDIdentDe(table, ident) : 0;
  if (numero == 0) return nullptr;
  auto session = std::make_unique<TSessionConseilsImpBase>(base, numero);
  // The move is needed because the conditional builds a new unique_ptr from its operands, and a
  // unique_ptr can't be copied.
  return session->Numero != 0 ? std::move(session) : nullptr;
}

std::string TSessionConseilsImpBase::Nom() const { return TSessionConseil::GetLibelle(Base, Numero); }

// Scans the session's time records and returns the first one matching both place and position; 0
// means that none matched.
double TSessionConseilsImpBase::Horaire(std::uint32_t place, std::uint8_t position) const {
  for (const std::uint32_t n : HorairesDeSession(Base, Numero)) {
    const TypeHoraireSession h = LireHoraireSession(Base, n);
    if (h.PlaceDansJour == place && h.PositionPlage == position) return h.Horaire;
  }
  return 0;
}

std::vector<TConseilImp> TSessionConseilsImpBase::Conseils() const {
  std::vector<TConseilImp> conseils;
  for (const std::uint32_t n : TConseilDeClasse::DeSession(Base, Numero)) {
    TypeConseilDeClasse lu;
    TypeCours cours;
    // A council needs both its own record and its course's, since place, duration, state and weeks
    // come from the course; if either read fails, the council is left out of the list.
    if (!TConseilDeClasse::Lire(Base, n, lu) || !TCours::Lire(Base, lu.Cours, cours)) continue;
    TConseilImp c;
    c.Cours = lu.Cours;
    c.Couleur = lu.CouleurConseil;
    c.DateCloture = lu.ClotureNotes;
    c.Place = cours.Place;
    c.Duree = cours.Duree;
    c.Etat = cours.Etat;
    c.Semaines = cours.DomaineCours;
    // With no president, or one whose record no longer exists, the title and name keep their
    // initial values.
    if (cours.PresidentConseil != 0 && TPresidentsConseil::Existe(Base, cours.PresidentConseil)) {
      c.CivilitePresident = TPresidentsConseil::GetLibelleCivilite(Base, cours.PresidentConseil);
      c.NomPresident = TPresidentsConseil::GetNom(Base, cours.PresidentConseil);
    }
    // Classes and rooms in their index order, each once.
    std::vector<std::uint32_t> classes, salles;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(Base, lu.Cours)) {
      TypeRelationCoursRessource relation;
      if (!TRelationCoursRessource::Lire(Base, r, relation)) continue;
      if (relation.GenreRessource == GenreClasse) classes.push_back(relation.Ressource);
      if (relation.GenreRessource == GenreSalle) salles.push_back(relation.Ressource);
    }
    // Sorting must come first, because unique drops only neighbouring duplicates: 7, 3, 7 becomes
    // 3, 7, 7 and then 3, 7.
    for (std::vector<std::uint32_t>* liste : {&classes, &salles}) {
      std::sort(liste->begin(), liste->end());
      liste->erase(std::unique(liste->begin(), liste->end()), liste->end());
    }
    for (const std::uint32_t classe : classes) c.Classes.push_back(TAccesClasses::GetNom(Base, classe));
    for (const std::uint32_t salle : salles) c.Salles.push_back({TAccesSalles::GetNom(Base, salle)});
    conseils.push_back(std::move(c));
  }
  return conseils;
}

// The participant's kind decides where the answer is read: a teacher in the course's resource
// relations, a president in the course record, the other kinds in the council's convocations.
bool TSessionConseilsImpBase::Participe(const TConseilImp& conseil, const TParticipantListeConseil& participant) const {
  if (participant.Ressource == 0 || participant.Genre >= NombreGenresParticipantConseil) return false;
  if (participant.Genre == GPC_Professeur)
    return !TRelationCoursRessource::RelationsDuCoursPourRessource(Base, conseil.Cours, GenreProfesseur,
                                                                   participant.Ressource)
                .empty();
  if (participant.Genre == GPC_President) {
    TypeCours cours;
    return TCours::Lire(Base, conseil.Cours, cours) && cours.PresidentConseil == participant.Ressource;
  }
  const std::uint32_t n = TConseilDeClasse::DuCours(Base, conseil.Cours);
  // Convocations count only if the course has a council and that council belongs to this session.
  if (n == 0 || TConseilDeClasse::SessionDe(Base, n) != Numero) return false;
  for (const std::uint32_t convocation : TConvocationConseil::DeConseil(Base, n)) {
    TypeConvocationConseil c;
    // Kind and resource must both match, as the same resource number can occur under different
    // kinds.
    if (TConvocationConseil::LireArticle(Base, convocation, c) && c.GenreConvoque == participant.Genre &&
        c.RessourceConvoquee == participant.Ressource)
      return true;
  }
  return false;
}

// Takes the latest modification among the councils' courses, skipping unreadable ones; a session
// without councils gives 0.
double TSessionConseilsImpBase::DerniereModificationConseils() const {
  double derniere = 0;
  for (const std::uint32_t n : TConseilDeClasse::DeSession(Base, Numero)) {
    TypeCours cours;
    if (TCours::Lire(Base, TConseilDeClasse::CoursDe(Base, n), cours)) derniere = std::max(derniere, cours.DerniereModif);
  }
  return derniere;
}

namespace {

// The sessions read for one window, by ident, kept as long as its environment.
using pcpSessions = std::map<std::uint32_t, std::unique_ptr<TSessionConseilsImpBase>>;

void pcpCompleter(TEnvironnementFicheHTML& e) {
  TNetBase* base = e.Base;
  // Each callback below holds a copy of the finder, and the copies share this one map, which lives
  // until the last of them is destroyed.
  auto sessions = std::make_shared<pcpSessions>();
  const auto trouver = [base, sessions](std::uint32_t ident) -> const TSessionConseilsImpBase* {
    auto it = sessions->find(ident);
    // A null result is stored too, so an unknown ident is searched for in the base only once.
    if (it == sessions->end()) it = sessions->emplace(ident, TSessionConseilsImpBase::DIdent(base, ident)).first;
    // The pointer stays valid while the map lives: entries are never erased, and each session sits
    // in its own allocation.
    return it->second.get();
  };
  e.Session = [trouver](std::uint32_t ident) -> const ISessionConseilsImp* { return trouver(ident); };
  e.NomSession = [trouver](std::uint32_t ident) -> std::optional<std::string> {
    const TSessionConseilsImpBase* s = trouver(ident);
    // An empty optional tells an unknown session from one whose name is an empty string.
    return s != nullptr ? std::optional<std::string>(s->Nom()) : std::nullopt;
  };
  e.DerniereModificationConseils = [trouver](std::uint32_t ident) {
    const TSessionConseilsImpBase* s = trouver(ident);
    return s != nullptr ? s->DerniereModificationConseils() : 0.0;
  };
}

}  // namespace

void InstallerPublicationConseilsProgramme() { DefinirCompletionEnvironnementFicheHTML(&pcpCompleter); }

void RetirerPublicationConseilsProgramme() { DefinirCompletionEnvironnementFicheHTML(nullptr); }

void InstallerImpressionPlanningConseilsProgramme() {
  // The caller receives ownership of a new adapter at each call, with none of the publication's
  // caching.
  InstallerFicheImpressionEmploiConseils([](TNetBase* base, std::uint32_t session) -> std::unique_ptr<ISessionConseilsImp> {
    return std::make_unique<TSessionConseilsImpBase>(base, session);
  }, &EnvoiEmailEmploiProgramme());
}

void RetirerImpressionPlanningConseilsProgramme() { RetirerFicheImpressionEmploiConseils(); }

}  // namespace brevanor
