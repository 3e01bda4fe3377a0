#include "app/composition/SourcesConseilsProgramme.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupeConseil.h"
#include "core/services/Qo.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/search/EtatCalcul.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/councils/NominationConseils.h"
#include "meetings/councils/OccupationConseils.h"
#include "model/conversion/ServicesConversion.h"
#include "model/councils/ConseilsConversion.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/PlagesPlaces.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "kernel/Traduire.h"
#include "model/reference/year/DonneesDateesAnneeScolaire.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/engine/FicheCalculConseils.h"
#include "ui/resources/CommandesClasses.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ProfesseursPrincipaux.h"

namespace brevanor {

namespace {

// The council courses of those councils, in course order.
std::vector<std::uint32_t> spcCoursDesConseils(TNetBase* base, const std::vector<std::uint32_t>& conseils) {
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t c : conseils)
    if (const std::uint32_t k = TConseilDeClasse::CoursDe(base, c); k != 0) cours.push_back(k);
  std::sort(cours.begin(), cours.end());
  return cours;
}

// The session whose days hold the date (0: none).
std::uint32_t spcSessionDeDate(TNetBase* base, double date) {
  TNetGenre* t = TSessionConseil::Table(base);
  if (t == nullptr) return 0;
  const double jour = std::floor(date);
  for (std::uint32_t p = 1, n = t->NombreArticles(); p <= n; ++p) {
    const std::uint32_t s = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    TypeSessionConseil lue;
    if (TSessionConseil::LireArticle(base, s, lue) && std::floor(lue.DateDebut) <= jour &&
        jour <= std::floor(lue.DateFin))
      return s;
  }
  return 0;
}

}  // namespace

bool TSourceConseilsBase::LireSession(std::uint32_t session, TSessionConseilMoteur& lue) {
  lue = {};
  TypeSessionConseil s;
  if (!TSessionConseil::LireArticle(Base, session, s)) return false;
  lue.DateDebut = s.DateDebut;
  lue.DateFin = s.DateFin;
  lue.DureeParJour = s.DureeParJour;
  lue.JoursDansSession = static_cast<std::uint32_t>(std::max(s.JoursDansSession, 0));
  lue.PlacesDansSession = static_cast<std::uint32_t>(std::max(s.PlacesDansSession, 0));
  lue.NbMaxConseils = static_cast<std::uint32_t>(std::max(s.NbMaxConseils, 0));
  return true;
}

bool TSourceConseilsBase::ConseilDansSession(std::uint32_t session, std::uint32_t cours, bool& estExtrait) {
  TypeConseilDeClasse c;
  if (!TConseilDeClasse::Lire(Base, TConseilDeClasse::DuCours(Base, cours), c) || c.Session != session) return false;
  estExtrait = c.EstExtrait != 0;
  return true;
}

std::uint32_t TSourceConseilsBase::SessionDuConseil(std::uint32_t cours) {
  const std::uint32_t conseil = TConseilDeClasse::DuCours(Base, cours);
  return conseil != 0 ? TConseilDeClasse::SessionDe(Base, conseil) : 0;
}

std::span<const std::uint32_t> TSourceConseilsBase::ConseilsDeSession(std::uint32_t session) {
  ListeSession = spcCoursDesConseils(Base, TConseilDeClasse::DeSession(Base, session));
  return ListeSession;
}

std::span<const std::uint32_t> TSourceConseilsBase::ConseilsDeRessource(std::uint32_t session, std::uint8_t genre,
                                                                        std::uint32_t ressource) {
  ListeRessource.clear();
  for (const std::uint32_t relation : Cours.RelationsDeRessource(genre, ressource)) {
    TRelationMoteur lue;
    if (Cours.LireRelation(relation, lue) && SessionDuConseil(lue.Cours) == session && session != 0)
      ListeRessource.push_back(lue.Cours);
  }
  std::sort(ListeRessource.begin(), ListeRessource.end());
  ListeRessource.erase(std::unique(ListeRessource.begin(), ListeRessource.end()), ListeRessource.end());
  return ListeRessource;
}

std::uint32_t TSourceConseilsBase::PresidentConseil(std::uint32_t cours) {
  TypeCours c;
  return TCours::Lire(Base, cours, c) ? c.PresidentConseil : 0;
}

std::uint8_t TSourceConseilsBase::RaisonEchec(std::uint32_t cours) {
  TypeCours c;
  return TCours::Lire(Base, cours, c) ? c.RaisonEchec : 0;
}

template <class F>
void TSourceConseilsBase::EcrireCours(std::uint32_t cours, F&& ecrire) {
  TNetGenre* table = TCours::Table(Base);
  TypeCours c;
  if (table == nullptr || !TCours::Lire(Base, cours, c) || c.StatutCours != SC_ConseilDeClasse) return;
  ecrire(c);
  (void)TypeQo::Modifier(table->Curseur(), cours, &c);
}

void TSourceConseilsBase::EcrireEtatDirect(std::uint32_t cours, std::uint8_t etat) {
  EcrireCours(cours, [etat](TypeCours& c) {
    c.Etat = etat;
    // A council that is not placed names no place of its session.
    if (etat == EC_NonPlace || etat == EC_EnEchec) c.Place = PlaceConseilNonPlace;
  });
}

void TSourceConseilsBase::EcrireRaisonEchec(std::uint32_t cours, std::uint8_t raison) {
  EcrireCours(cours, [raison](TypeCours& c) { c.RaisonEchec = raison; });
}

bool TSourceConseilsBase::RessourceObligatoire(std::uint32_t relation) {
  TypeRelationCoursRessource r;
  return TRelationCoursRessource::Lire(Base, relation, r) && r.RessourceObligatoire != 0;
}

void TSourceConseilsBase::ListerConseilsDuPresident(std::uint32_t session, std::uint32_t president,
                                                    std::vector<std::uint32_t>& liste) {
  if (president == 0) return;
  for (const std::uint32_t cours : spcCoursDesConseils(Base, TConseilDeClasse::DeSession(Base, session)))
    if (PresidentConseil(cours) == president) liste.push_back(cours);
}

std::span<const std::uint32_t> TSourceConseilsBase::ConseilsDuPresident(std::uint32_t session,
                                                                        std::uint32_t president) {
  ListePresident.clear();
  ListerConseilsDuPresident(session, president, ListePresident);
  return ListePresident;
}

std::span<const TIndisponibiliteConseilMoteur> TSourceConseilsBase::IndisponibilitesConseil(std::uint32_t session,
                                                                                           std::uint32_t cours) {
  ListeIndisposConseil.clear();
  const std::uint32_t conseil = TConseilDeClasse::DuCours(Base, cours);
  if (conseil == 0 || TConseilDeClasse::SessionDe(Base, conseil) != session) return ListeIndisposConseil;
  for (const TPlagePlaces& p : TIndisponibiliteConseil::PlagesDeConseil(Base, conseil))
    ListeIndisposConseil.push_back({p.Debut, p.Fin});
  return ListeIndisposConseil;
}

std::span<const TParticipantConseilMoteur> TSourceConseilsBase::ParticipantsConseil(std::uint32_t cours) {
  ListeParticipants.clear();
  const auto ajouter = [this](std::uint8_t genre, std::uint32_t numero) {
    const TParticipantConseilMoteur p{genre, numero};
    if (numero != 0 && genre < NombreGenresParticipantConseil &&
        std::none_of(ListeParticipants.begin(), ListeParticipants.end(), [&](const TParticipantConseilMoteur& q) {
          return q.Genre == p.Genre && q.Numero == p.Numero;
        }))
      ListeParticipants.push_back(p);
  };
  const std::uint32_t conseil = TConseilDeClasse::DuCours(Base, cours);
  if (conseil == 0) return ListeParticipants;
  // The teachers of the council's course, its president, then the people convoked to it.
  for (const std::uint32_t relation : Cours.RelationsDuCours(cours)) {
    TRelationMoteur lue;
    if (Cours.LireRelation(relation, lue) && lue.Genre == GenreMoteurProfesseur)
      ajouter(ParticipantProfesseur, lue.Ressource);
  }
  ajouter(ParticipantPresident, PresidentConseil(cours));
  for (const std::uint32_t n : TConvocationConseil::DeConseil(Base, conseil)) {
    TypeConvocationConseil c;
    if (TConvocationConseil::LireArticle(Base, n, c)) ajouter(c.GenreConvoque, c.RessourceConvoquee);
  }
  return ListeParticipants;
}

std::span<const TIndisponibiliteConseilMoteur> TSourceConseilsBase::IndisponibilitesParticipant(std::uint32_t session,
                                                                                               std::uint8_t genre,
                                                                                               std::uint32_t numero) {
  ListeIndisposParticipant.clear();
  if (genre >= NombreGenresParticipantConseil) return ListeIndisposParticipant;
  for (const TPlagePlaces& p : TIndisponibiliteParticipantConseil::PlagesDeParticipantDansSession(Base, genre, numero,
                                                                                                  session))
    ListeIndisposParticipant.push_back({p.Debut, p.Fin});
  return ListeIndisposParticipant;
}

std::span<const std::uint32_t> TSourceConseilsBase::ConseilsLies(std::uint32_t session, std::uint32_t cours) {
  ListeLies.clear();
  if (SessionDuConseil(cours) != session || session == 0) return ListeLies;
  // Those of its president, then for each of its mandatory resources (with its members and the
  // class of a part, unless a room) the councils of the session in which it is mandatory too.
  ListerConseilsDuPresident(session, PresidentConseil(cours), ListeLies);
  std::vector<TRelationMoteur> obligatoires;
  for (const std::uint32_t relation : Cours.RelationsDuCours(cours)) {
    TRelationMoteur lue;
    if (Cours.LireRelation(relation, lue) && RessourceObligatoire(relation)) obligatoires.push_back(lue);
  }
  for (const TRelationMoteur& r : obligatoires) {
    const std::uint8_t liens = r.Genre == GenreMoteurSalle ? 0 : LiensMembres | LiensClasse;
    (void)ParcourirRessourcesLiees(Cours, r.Genre, r.Ressource, liens, [&](const TRessourceLiee& lie) {
      for (const std::uint32_t relation : Cours.RelationsDeRessource(lie.Genre, lie.Numero)) {
        TRelationMoteur autre;
        if (Cours.LireRelation(relation, autre) && RessourceObligatoire(relation) &&
            SessionDuConseil(autre.Cours) == session)
          ListeLies.push_back(autre.Cours);
      }
      return false;
    });
  }
  return ListeLies;
}

std::span<const TOccupationSession> TSourceConseilsBase::OccupationsDansSession(std::uint32_t session,
                                                                               std::uint32_t cours) {
  ListeOccupations.clear();
  TypeCours c;
  if (!TCours::Lire(Base, cours, c) || (c.Etat != EC_Impose && c.Etat != EC_ToujoursPose && c.Etat != EC_Pose))
    return ListeOccupations;
  const bool conseil = c.StatutCours == SC_ConseilDeClasse;
  if (conseil && SessionDuConseil(cours) != session) return ListeOccupations;
  // A lesson hinders as its record for the session says (made hindering when missing); its
  // dates are read from the week-by-week timetable.
  const bool genant = conseil || TCoursGenantSession::CoursEstGenant(Base, cours, session);
  (void)TCoursGenantSession::PlacesCoursDansSession(Base, session, cours, true, [&](const TPlacesSession& p) {
    ListeOccupations.push_back({p.Place, p.Duree, genant});
    return false;
  });
  return ListeOccupations;
}

bool TSourceConseilsBase::ModifierEtatPlaceEtDureeConseil(std::uint32_t cours, std::uint8_t etat, std::uint32_t place,
                                                          std::uint32_t duree) {
  TResultatParCode* resultat = nullptr;
  const bool reussi = ModifierEtatConseilPlaceEtDureeConseilCours(Base, cours, etat, place, duree, &resultat);
  delete resultat;
  return reussi;
}

bool TSourceConseilsBase::EstJourOuvre(double date) {
  // The date is session day 0 of a session starting on it when its weekday is open.
  return JourDeSession(GrilleDeBase(Base), date, date) == 0;
}

std::uint32_t TSourceConseilsBase::NombreJoursOuvresEntre(double debut, double fin) {
  const TGrilleSemaine grille = GrilleDeBase(Base);
  std::uint32_t n = 0;
  for (double d = std::floor(debut); d <= std::floor(fin); d += 1) n += JourDeSession(grille, d, d) == 0 ? 1 : 0;
  return n;
}

bool TSourceConseilsBase::EstJourFerie(double date) { return brevanor::EstJourFerie(Base, date); }

std::uint32_t TSourceConseilsBase::SemaineDeDate(double date) {
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const double jour = std::floor(date);
  if (jour < std::floor(grille.DebutAnnee) || jour > std::floor(grille.FinAnnee)) return 0;
  const std::int32_t semaine = NumeroSemaineAnnee(jour, grille.DebutAnnee);
  return semaine >= 1 && semaine <= 52 ? static_cast<std::uint32_t>(semaine) : 0;
}

std::span<const std::uint32_t> TSourceConseilsBase::CoursGenantsConseil(std::uint32_t conseil, std::uint8_t mode,
                                                                        double date) {
  ListeGenants.clear();
  const std::uint32_t numero = TConseilDeClasse::DuCours(Base, conseil);
  if (numero == 0) return ListeGenants;
  // Mode 1 keeps the lessons that hold one of the council's own resources, not a linked one.
  std::vector<TRelationMoteur> siennes;
  for (const std::uint32_t relation : Cours.RelationsDuCours(conseil)) {
    TRelationMoteur lue;
    if (Cours.LireRelation(relation, lue)) siennes.push_back(lue);
  }
  (void)TCoursGenantSession::CoursGenantsDuConseil(Base, numero, true, date, [&](std::uint32_t cours) {
    if (mode != 1 || std::any_of(siennes.begin(), siennes.end(), [&](const TRelationMoteur& r) {
          return CoursAvecRessource(cours, r.Genre, r.Ressource);
        }))
      ListeGenants.push_back(cours);
    return false;
  });
  return ListeGenants;
}

std::span<const std::uint32_t> TSourceConseilsBase::CoursGenantsRessource(std::uint8_t genre, std::uint32_t ressource,
                                                                          std::uint8_t, double date) {
  ListeGenants.clear();
  const std::uint32_t session = spcSessionDeDate(Base, date);
  if (session == 0) return ListeGenants;
  (void)TCoursGenantSession::CoursGenantsDeRessource(Base, session, genre, ressource, true, date,
                                                     [&](std::uint32_t cours) {
                                                       ListeGenants.push_back(cours);
                                                       return false;
                                                     });
  return ListeGenants;
}

bool TSourceConseilsBase::CoursAvecRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  for (const std::uint32_t relation : Cours.RelationsDuCours(cours)) {
    TRelationMoteur lue;
    if (Cours.LireRelation(relation, lue) && lue.Genre == genre && lue.Ressource == ressource) return true;
  }
  return false;
}

bool TSourceConseilsBase::LignesCoursDansSession(std::uint32_t session, std::uint32_t cours, std::uint32_t& ligne,
                                                 std::uint32_t& nombre) {
  TypeSessionConseil s;
  TypeCours c;
  const TGrilleSemaine grille = GrilleDeBase(Base);
  if (!TSessionConseil::LireArticle(Base, session, s) || !TCours::Lire(Base, cours, c) || grille.PasParJour == 0 ||
      c.Place == grille.PlaceNonPlacee || c.Place == PlaceConseilNonPlace)
    return false;
  const std::optional<TPlacesSession> places =
      ConvertirVersPlacesSession(s, grille.PasParHeure, c.Place % grille.PasParJour, c.Duree);
  if (!places) return false;
  ligne = places->Place;
  nombre = places->Duree;
  return true;
}

namespace {

// The base's council sessions as the session times check them.
class TSessionsConseilBase final : public ISessionsConseil {
 public:
  explicit TSessionsConseilBase(TNetBase* base) : Base(base) {}
  bool ExisteSession(std::uint32_t session) override { return TSessionConseil::Existe(Base, session); }

 private:
  TNetBase* Base;
};

// The current record of the base's council session table (0: none).
std::uint32_t spcSessionCourante(TNetBase* base) {
  TNetGenre* t = TSessionConseil::Table(base);
  const std::uint32_t s = t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  return TSessionConseil::Existe(base, s) ? s : 0;
}

class TSourcesCalculConseilsBase final : public ISourcesCalculConseils {
 public:
  TSourcesCalculConseilsBase(TContexteApplication& contexte, TNetBase* base, std::uint32_t session)
      : SourceCours(base), SourceConseils(base, SourceCours), NiveauxMoteur(EtatCalcul(contexte, base->GetNumero())),
        Session(session) {}
  ISourceCours& Cours() override { return SourceCours; }
  ISourceConseils& Conseils() override { return SourceConseils; }
  INiveauxResolutionConseils& Niveaux() override { return NiveauxMoteur; }
  std::uint32_t SessionSelectionnee() override { return Session; }

 private:
  TSourceCoursBase SourceCours;
  TSourceConseilsBase SourceConseils;
  TNiveauxConseilsMoteur NiveauxMoteur;
  std::uint32_t Session;
};

// Sources over a base that holds the council kinds and a current council session.
std::unique_ptr<ISourcesCalculConseils> spcFabriquerSources(TContexteApplication& contexte, std::int32_t numero) {
  TNetBase* base = contexte.BaseExistante(numero);
  const std::uint32_t session = base != nullptr && TConseilDeClasse::Table(base) != nullptr ? spcSessionCourante(base) : 0;
  if (session == 0) return nullptr;
  return std::make_unique<TSourcesCalculConseilsBase>(contexte, base, session);
}

// The school year's dated data of a base with its councils: the model's answers, then the
// council sessions fitted into new dates and carried over to a new year.
class TDonneesDateesConseils final : public IDonneesDateesAnneeScolaire {
 public:
  TDonneesDateesConseils(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  std::uint32_t AbsencesHorsSemaines(std::int32_t w1, std::int32_t w2) override {
    return Modele().AbsencesHorsSemaines(w1, w2);
  }
  // The placed councils whose day lies outside the dates.
  std::uint32_t ConseilsHorsDates(double n1, double n2) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    TNetGenre* t = TSessionConseil::Table(base);
    if (t == nullptr) return 0;
    std::uint32_t n = 0;
    for (const std::uint32_t session : NumerosSelonIndex(t, 0))
      n += static_cast<std::uint32_t>(brevanor::ConseilsHorsDates(base, session, n1, n2, true).ADepositionner.size());
    return n;
  }
  // The sessions that straddle one of the dates.
  std::uint32_t SessionsPartiellementHorsDates(double n1, double n2) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    TNetGenre* t = TSessionConseil::Table(base);
    if (t == nullptr) return 0;
    const double d1 = std::floor(n1), d2 = std::floor(n2);
    std::uint32_t n = 0;
    for (const std::uint32_t session : NumerosSelonIndex(t, 0)) {
      TypeSessionConseil s;
      if (!TSessionConseil::LireArticle(base, session, s)) continue;
      const double debut = std::floor(s.DateDebut), fin = std::floor(s.DateFin);
      if ((debut < d1 && fin >= d1) || (debut <= d2 && fin > d2)) ++n;
    }
    return n;
  }
  bool DecalerSurChangementDates(double n1, double n2, std::int32_t w1, std::int32_t w2, std::int32_t w3) override {
    if (!Modele().DecalerSurChangementDates(n1, n2, w1, w2, w3)) return false;
    TResultatParCode* r = nullptr;
    return Refuser(AdapterSessionsAuxDatesAnneeScolaire(Contexte.BaseExistante(Numero), n1, n2, &r), r);
  }
  // The councils' sessions kept (shifted to the new year, their councils unplaced when asked) or
  // deleted.
  bool ChangerAnnee(const TypeChangementAnneeScolaire& changement, double o1) override {
    if (!Modele().ChangerAnnee(changement, o1)) return false;
    TResultatParCode* r = nullptr;
    return Refuser(TraiterSessionsSurChangementAnneeScolaire(Contexte.BaseExistante(Numero), changement.GarderConseils,
                                                             changement.DeplacerConseils, o1, &r),
                   r);
  }

 private:
  IDonneesDateesAnneeScolaire& Modele() { return DonneesDateesDeBase(Contexte, Numero); }
  // A refusal shown as the model shows its own; the success.
  bool Refuser(bool fait, TResultatParCode* r) {
    if (fait) {
      delete r;
      return true;
    }
    const std::string titre = TraduireOuCle("WinParametreEtablissementAnneeScolaireModificationImpossible");
    const std::string texte = r != nullptr ? r->Message() : std::string();
    delete r;
    (void)AfficherMessageDonnees(&Contexte, texte.empty() ? titre : texte, GenreMessageInformation, BoutonsMessageOk,
                                 titre);
    return false;
  }

  TContexteApplication& Contexte;
  std::int32_t Numero;
};

// What the councils give each base: its council sessions, the conversion's council and meeting
// steps, and its dated data with the councils.
struct TConseilsProgrammeBase {
  std::unique_ptr<TSessionsConseilBase> Sessions;
  std::unique_ptr<TConseilsConversionBase> Conversion;
  std::unique_ptr<TDonneesDateesConseils> Donnees;
};
using TConseilsProgrammeEtats = TEtatsParBase<TConseilsProgrammeBase>;

// The weeks of the school year holding an open day of a council session of the context's
// current base.
class TSemainesConseilsProgramme final : public ISemainesConseils {
 public:
  explicit TSemainesConseilsProgramme(TContexteApplication& contexte) : Contexte(contexte) {}
  TypeDomaineHebdomadaire DomaineConseil() const override {
    TypeDomaineHebdomadaire semaines;
    TNetBase* base = Contexte.BaseCourante();
    TNetGenre* table = TSessionConseil::Table(base);
    if (table == nullptr) return semaines;
    const double debutAnnee = GrilleDeBase(base).DebutAnnee;
    for (const std::uint32_t session : NumerosSelonIndex(table, 0))
      for (const double date : TSessionConseil::DatesOuvertes(base, session))
        if (const std::int32_t semaine = NumeroSemaineAnnee(date, debutAnnee); semaine >= 1 && semaine <= 52)
          semaines.Inclure(semaine);
    return semaines;
  }

 private:
  TContexteApplication& Contexte;
};
std::unique_ptr<TSemainesConseilsProgramme> spcSemaines;
const char spcCle = 0;

// What a main-teacher nomination asks of the councils of the context's current base.
static_assert(PPConseilsADepositionner == NominationConseilsADepositionner &&
              PPCoursObligatoire == NominationCoursObligatoire);
class TConseilsProfPrincipalProgramme final : public IConseilsProfPrincipal {
 public:
  // The context whose current base it answers over (none: nothing to care for).
  void Definir(TContexteApplication* contexte) { Contexte = contexte; }
  bool VerifierNominationDansConseils(std::uint32_t professeur, std::uint32_t classe, std::uint8_t,
                                      std::uint32_t& drapeaux, std::uint32_t contraintes) override {
    TNetBase* base = Base();
    drapeaux = base != nullptr ? DrapeauxNominationDansConseils(base, professeur, classe, contraintes) : 0;
    return drapeaux == 0;
  }
  bool NommerDansConseils(std::uint32_t professeur, std::uint32_t classe, std::uint8_t, std::uint32_t contraintes,
                          std::uint32_t& depositionnes) override {
    depositionnes = 0;
    TNetBase* base = Base();
    return base == nullptr || NommerProfesseurDansConseilsDeClasse(base, professeur, classe, contraintes, depositionnes);
  }
  // Each session with the end of its last day: a session is over only once that has passed.
  std::vector<TSessionConseil> SessionsConseils() override {
    std::vector<TSessionConseil> sessions;
    TNetBase* base = Base();
    TNetGenre* table = brevanor::TSessionConseil::Table(base);
    if (table == nullptr) return sessions;
    for (const std::uint32_t n : NumerosSelonIndex(table, 0)) {
      TypeSessionConseil s;
      if (brevanor::TSessionConseil::LireArticle(base, n, s)) sessions.push_back({n, std::floor(s.DateFin) + 1});
    }
    return sessions;
  }
  std::vector<std::uint32_t> CoursConseilsDeSession(std::uint32_t session) override {
    TNetBase* base = Base();
    return base != nullptr ? spcCoursDesConseils(base, TConseilDeClasse::DeSession(base, session))
                           : std::vector<std::uint32_t>{};
  }

 private:
  TNetBase* Base() const { return Contexte != nullptr ? Contexte->BaseCourante() : nullptr; }
  TContexteApplication* Contexte = nullptr;
};
// One for the program, never freed while a list module may hold it: retargeted at each
// composition, cleared when the program stops.
TConseilsProfPrincipalProgramme spcProfPrincipal;

// The class commands of the list module reach the councils through the nomination's context.
void spcDonnerProfPrincipal(IModuleListesApplication* module) {
  if (auto* listes = dynamic_cast<TModuleListesApplication*>(module))
    if (auto* classes = dynamic_cast<TServicesCommandesClassesKit*>(listes->CommandesClasses().Services))
      classes->ProfPrincipal.Conseils = &spcProfPrincipal;
}
std::unique_ptr<IModuleListesApplication> spcCreerModuleListes(TApplicationClientServeur& application) {
  std::unique_ptr<IModuleListesApplication> module = CreerModuleListesApplication(application);
  spcDonnerProfPrincipal(module.get());
  return module;
}

}  // namespace

void InstallerConseilsProgramme(TApplicationClientServeur& application) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::AvantPreparation;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    TNetBase* base = c.BaseExistante(numero);
    if (base == nullptr) return;
    TConseilsProgrammeBase& nous = TConseilsProgrammeEtats::Obtenir(c, &spcCle, numero);
    InstallerServiceParBase(nous.Conversion, ServicesConversion(c, numero).Conseils, c, numero);
    InstallerServiceParBase(nous.Donnees, ServicesAnneeScolaire(c, numero).Donnees, c, numero);
    if (SessionsConseil(c, numero) != nullptr) return;
    nous.Sessions = std::make_unique<TSessionsConseilBase>(base);
    InstallerSessionsConseil(c, numero, nous.Sessions.get());
  };
  objet.Liberer = [](TContexteApplication& c, std::int32_t numero) {
    RetirerOccupationConseilsDeBase(c, numero);
    auto* nous = TConseilsProgrammeEtats::Trouver(c, &spcCle, numero);
    if (nous == nullptr) return;
    if (nous->Sessions && SessionsConseil(c, numero) == nous->Sessions.get()) InstallerSessionsConseil(c, numero, nullptr);
    TServicesConversion& services = ServicesConversion(c, numero);
    if (services.Conseils == nous->Conversion.get()) services.Conseils = nullptr;
    TServicesAnneeScolaire& annee = ServicesAnneeScolaire(c, numero);
    if (annee.Donnees == nous->Donnees.get()) annee.Donnees = nullptr;
    TConseilsProgrammeEtats::Retirer(c, &spcCle, numero);
  };
  EnregistrerObjetParBase(application.Contexte(), std::move(objet));
  InstallerSourcesCalculConseils(&spcFabriquerSources);
  spcSemaines = std::make_unique<TSemainesConseilsProgramme>(application.Contexte());
  DefinirSemainesConseils(spcSemaines.get());
  spcProfPrincipal.Definir(&application.Contexte());
  spcDonnerProfPrincipal(application.ModuleListes());
  InscrireFabriqueModuleListes(&spcCreerModuleListes);
}

void RetirerConseilsProgramme() {
  InstallerSourcesCalculConseils(nullptr);
  if (SemainesConseils() == spcSemaines.get()) DefinirSemainesConseils(nullptr);
  spcSemaines.reset();
  InscrireFabriqueModuleListes(&CreerModuleListesApplication);
  spcProfPrincipal.Definir(nullptr);
}

}  // namespace brevanor
