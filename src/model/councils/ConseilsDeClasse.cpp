#include "model/councils/ConseilsDeClasse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "model/councils/OrdresPlages.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TCC = TypeConseilDeClasse;

enum : std::uint8_t { cdcIdent, cdcSession, cdcCours, cdcCloture, cdcCouleur, cdcValeurTri, cdcEstExtrait };

// The sort value and the extraction are display state: held in memory only.
constexpr std::array cdcChamps{
    ChampEntier("Ident", offsetof(TCC, Ident), 0),
    ChampReference("Session", offsetof(TCC, Session), 4, "SESSIONCONSEIL", "SessionConseil référencée inexistante",
                   58, true),
    ChampReference("Cours", offsetof(TCC, Cours), 8, "COURS", "Cours référencé inexistant", 30, true),
    ChampDateHeure("ClotureNotes", offsetof(TCC, ClotureNotes), 16),
    ChampEntier("CouleurConseil", offsetof(TCC, CouleurConseil), 24),
    ChampEntierSigne("ValeurTri", offsetof(TCC, ValeurTri), SansReseau),
    ChampBooleen("EstExtrait", offsetof(TCC, EstExtrait), SansReseau),
};
constexpr std::span<const TChampGenre> cdcC{cdcChamps};

constexpr std::array<std::uint8_t, 2> cdcCle3{cdcSession, cdcCours};
constexpr std::array<std::uint8_t, 1> cdcCle4{cdcCours};
constexpr std::array<std::uint8_t, 3> cdcCle5{cdcSession, cdcEstExtrait, cdcValeurTri};
constexpr std::array<std::uint8_t, 3> cdcSens5{SensCroissant, SensDecroissant, SensSigne};
constexpr std::array cdcIndex{TIndexGenre{3, cdcCle3, false}, TIndexGenre{4, cdcCle4, true},
                             TIndexGenre{5, cdcCle5, false, cdcSens5}};

std::string cdcDate(double jour) {
  if (jour == 0) return {};
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, std::floor(jour));
}
std::string cdcCouleurTexte(std::uint32_t valeur) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%8x", valeur);
  return texte;
}
std::string cdcSigne(std::uint32_t valeur) { return std::to_string(static_cast<std::int32_t>(valeur)); }
constexpr std::array cdcDump{
    TElementDump{"Session = %d;", cdcSession},
    TElementDump{"Cours = %d;", cdcCours},
    TElementDump{"ClotureNotes = %s;", cdcCloture, nullptr, {}, &cdcDate},
    TElementDump{"CouleurConseil = %s;", cdcCouleur, &cdcCouleurTexte},
    TElementDump{"ValeurTri = %s", cdcValeurTri, &cdcSigne},
    TElementDump{"EstExtrait = %s;", cdcEstExtrait, &TexteBooleenDump},
};

// Before 14 the record is 40 bytes, the same fields at the same places.
constexpr std::array<std::int32_t, 7> cdcDecalages14{0, 4, 8, 16, 24, -1, -1};
constexpr std::array cdcAnciennes{
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 40, .Decalages = cdcDecalages14, .NombresCompares = 1}};

constexpr const char* cdcOrdreSupprimer = "TOrdreSupprimerConseilDeClasse";
constexpr std::array cdcVerificateurs{
    TVerificateurGenre{.Champ = cdcSession, .Message = "NumeroSession", .ClasseCorrection = cdcOrdreSupprimer},
    TVerificateurGenre{.Champ = cdcCours, .Message = "NumeroCours", .ClasseCorrection = cdcOrdreSupprimer},
};

void cdcInitialiserModele(TOrdreDBReseauModal*, void* modele) {
  const TCC a = TConseilDeClasse::ArticleVierge();
  std::memcpy(modele, &a, sizeof a);
}

TResultat* cdcParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// What lives with a council goes first: its convocations, then its unavailabilities, each in
// the deletion's mode; then, unless checking only, its course (9 with the course when it
// cannot go) and the council.
struct TEtapeConseil {
  const char* Table;
  const char* Ordre;
};
constexpr std::array<TEtapeConseil, 2> cdcEtapes{{
    {"CONVOCATIONCONSEIL", "TOrdreSupprimerTableauDeConvocationsConseil"},
    {"INDISPONIBILITECONSEIL", "TOrdreSupprimerTableauDeIndisponibilitesConseil"},
}};

TResultat* cdcSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleConseilDeClasse, 9, n, [&] {
    o->AllerAExistant(n);
    const TCC conseil = *reinterpret_cast<const TCC*>(o->Tampon());
    TNetBase* base = o->Base();
    for (const TEtapeConseil& e : cdcEtapes)
      ExecuterSurReferencants(o, e.Table, e.Ordre,
                              ArticlesNommant(TableDuGenre(base, e.Table), GenreConseilDeClasse.Nom, n), {}, 9, n);
    if (!o->AvecEcriture()) return;
    if (TCours::Existe(base, conseil.Cours) && !TCours::Supprimer(base, conseil.Cours))
      LeverErreurParCode(9, conseil.Cours);
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// The course of a council copied into a session whose places have another length: its place
// and duration at that resolution, so that it keeps its time (false when it cannot be written).
bool cdcConvertirCours(TNetBase* source, std::uint32_t sessionSource, TNetBase* base, std::uint32_t session,
                       std::uint32_t cours) {
  const auto conversion = ConversionPlacesDeSession(source, sessionSource, base, session);
  TypeCours c;
  if (!conversion || conversion->Avant == conversion->Apres || !TCours::Lire(base, cours, c)) return true;
  const bool pose = c.Etat >= EC_Impose && c.Etat <= EC_Pose && c.Place != PlaceConseilNonPlace;
  ConvertirConseilResolution(pose, c.Place, c.Duree, conversion->PlacesParJour, conversion->Avant, conversion->Apres);
  return TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &c);
}

// A council of another base comes when both its session and its course have their
// counterparts here and no council holds that course yet; it comes extracted, its course at
// its session's resolution here.
TResultat* cdcFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TCC m;
  std::memcpy(&m, source, sizeof m);
  std::uint32_t session = m.Session, cours = m.Cours;
  if (!TraduireReferenceFusion(parametres, "SESSIONCONSEIL", session) ||
      !TraduireReferenceFusion(parametres, "COURS", cours))
    return nullptr;
  TNetBase* base = table->GetBase();
  const bool nouveau = TConseilDeClasse::DuCours(base, cours) == 0;
  TResultat* r = FusionnerParCle(table, source, parametres);
  if (const std::uint32_t cree = nouveau ? TConseilDeClasse::DuCours(base, cours) : 0; cree != 0) {
    TPositionGardee garde(table);
    if (table->AllerA(cree)) {
      reinterpret_cast<TCC*>(table->Article())->EstExtrait = 1;
      (void)TypeQo::EcrireCourant(table->Curseur());
    }
    if (!cdcConvertirCours(parametres->BaseSource, m.Session, base, session, cours))
      return Creer<TErreur>("Conversion impossible pour le ConseilDeClasse");
  }
  return r;
}

using F = FormeOrdre;
constexpr std::array<std::uint8_t, 2> cdcCreation{cdcSession, cdcCours};
constinit const TClasseOrdreGenre cdcOrdres[] = {
    {"TOrdreCreerConseilsDeClasseParDefaut", &GenreConseilDeClasse, cdcC, F::ParDefaut, -1, nullptr, nullptr, {},
     &cdcParDefaut},
    {"TOrdreCreerConseilDeClasseSurModele", &GenreConseilDeClasse, cdcC, F::CreerSurModele},
    {"TOrdreCreerConseilDeClasse", &GenreConseilDeClasse, cdcC, F::Creer, -1, nullptr, nullptr, cdcCreation},
    {cdcOrdreSupprimer, &GenreConseilDeClasse, cdcC, F::Supprimer, -1, nullptr, nullptr, {}, &cdcSupprimer},
    {"TOrdreSupprimerTableauDeConseilsDeClasse", &GenreConseilDeClasse, cdcC, F::SupprimerTableau, -1, nullptr,
     cdcOrdreSupprimer},
    {"TOrdreSupprimerTousLesConseilsDeClasse", &GenreConseilDeClasse, cdcC, F::SupprimerTout, -1, nullptr,
     "TOrdreSupprimerTableauDeConseilsDeClasse"},
    {"TOrdreModifierClotureNotesConseilDeClasse", &GenreConseilDeClasse, cdcC, F::ModifierChamp, cdcCloture,
     "ClotureNotes"},
    {"TOrdreModifierCouleurConseilConseilDeClasse", &GenreConseilDeClasse, cdcC, F::ModifierChamp, cdcCouleur,
     "CouleurConseil"},
};

// The school-week day (0 .. 6) of a date.
std::uint32_t cdcJourSemaine(const TGrilleSemaine& grille, double date) {
  return TJoursOuvres::DecalageJour(grille, static_cast<std::uint32_t>(platform::JourDeLaSemaine(std::floor(date))));
}
bool cdcUnJourOuvert(const TGrilleSemaine& grille) {
  return std::any_of(grille.JoursOuvres.begin(), grille.JoursOuvres.end(), [](bool j) { return j; });
}

// The time recorded for the step's start (or end) in the session's hours (0 when none).
double cdcHoraire(TNetBase* base, std::uint32_t session, std::uint32_t pas, std::uint8_t borne = HoraireDebutPlage) {
  TNetGenre* horaires = TableDuGenre(base, GenreHoraireSession);
  if (horaires == nullptr || horaires->Curseur() == nullptr) return 0;
  TPositionGardee garde(horaires);
  if (!ChercherHoraireSession(base, session, pas, borne)) return 0;
  return reinterpret_cast<const TypeHoraireSession*>(horaires->Article())->Horaire;
}

// The time of a placed council's first step (its start) or last step (its end) in its session.
std::string cdcTexteHeure(TNetBase* base, std::uint32_t conseil, bool fin) {
  TCC c;
  TypeCours cours;
  TypeSessionConseil session;
  if (!TConseilDeClasse::Lire(base, conseil, c) || !TCours::Lire(base, c.Cours, cours) ||
      !TSessionConseil::LireArticle(base, c.Session, session) || !TConseilDeClasse::EstPlace(base, conseil) ||
      cours.Place == PlaceConseilNonPlace || session.DureeParJour == 0)
    return {};
  const std::uint32_t pas = cours.Place % session.DureeParJour;
  const std::uint32_t dernier = cours.Duree > 0 ? pas + cours.Duree - 1 : pas;
  return TexteHoraire(fin ? cdcHoraire(base, c.Session, dernier, HoraireFinPlage) : cdcHoraire(base, c.Session, pas));
}

}  // namespace

constinit const TGenreTable GenreConseilDeClasse{
    .Nom = "CONSEILDECLASSE",
    .ClasseTable = "TNetConseilDeClasse",
    .Module = ModuleConseilDeClasse,
    .TailleMemoire = sizeof(TCC),
    .TailleReseau = 32,
    .Champs = cdcChamps,
    .Index = cdcIndex,
    .Verificateurs = cdcVerificateurs,
    .Dump = cdcDump,
    .Anciennes = cdcAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = cdcOrdres,
    .InitialiserModele = &cdcInitialiserModele,
    .Fusionner = &cdcFusionner,
};

void InitialiserConseilsDeClasse() { (void)EnregistrerGenre(GenreConseilDeClasse); }

std::optional<TPlacesSession> ConvertirVersPlacesSession(const TypeSessionConseil& session,
                                                         std::uint32_t pasParSequence, std::uint32_t p,
                                                         std::uint32_t q) {
  const std::uint64_t b = session.PlaceRelativeAZoZ, w = session.PlacesParSequence;
  if (pasParSequence == 0) return std::nullopt;
  std::uint64_t debut = p, duree = q;
  if (debut < b) {
    if (debut + duree <= b) return std::nullopt;
    duree = debut + duree - b;
    debut = 0;
  } else {
    debut -= b;
  }
  debut = w * debut / pasParSequence;
  duree = (w * duree + pasParSequence - 1) / pasParSequence;
  if (debut >= session.DureeParJour) return std::nullopt;
  duree = std::min<std::uint64_t>(duree, session.DureeParJour - debut);
  if (duree == 0) return std::nullopt;
  return TPlacesSession{static_cast<std::uint32_t>(debut), static_cast<std::uint32_t>(duree)};
}

double DateJourSession(const TGrilleSemaine& grille, double premierJour, std::uint32_t n) {
  if (!cdcUnJourOuvert(grille)) return 0;
  for (double date = std::floor(premierJour), vus = 0;; date += 1) {
    if (!grille.JourOuvre(cdcJourSemaine(grille, date))) continue;
    if (vus++ == n) return date;
  }
}

std::int32_t JourDeSession(const TGrilleSemaine& grille, double premierJour, double date) {
  const double premier = std::floor(premierJour), jour = std::floor(date);
  if (jour < premier || !grille.JourOuvre(cdcJourSemaine(grille, jour))) return -1;
  std::int32_t n = 0;
  for (double d = premier; d < jour; d += 1) n += grille.JourOuvre(cdcJourSemaine(grille, d)) ? 1 : 0;
  return n;
}

TNetGenre* TConseilDeClasse::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreConseilDeClasse) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TConseilDeClasse::Existe(TNetBase* base, std::uint32_t conseil) {
  TNetGenre* t = Table(base);
  return t != nullptr && conseil != 0 && t->Existe(conseil);
}

bool TConseilDeClasse::Lire(TNetBase* base, std::uint32_t conseil, TypeConseilDeClasse& article) {
  TNetGenre* t = Table(base);
  return t != nullptr && conseil != 0 && TypeQo::LireArticle(t->Curseur(), conseil, &article);
}

std::uint32_t TConseilDeClasse::SessionDe(TNetBase* base, std::uint32_t conseil) {
  TCC a;
  return Lire(base, conseil, a) ? a.Session : 0;
}

std::uint32_t TConseilDeClasse::CoursDe(TNetBase* base, std::uint32_t conseil) {
  TCC a;
  return Lire(base, conseil, a) ? a.Cours : 0;
}

std::uint32_t TConseilDeClasse::DuCours(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = Table(base);
  if (t == nullptr || cours == 0) return 0;
  TCC cle;
  cle.Cours = cours;
  return t->ChercherCle(4, &cle);
}

std::vector<std::uint32_t> TConseilDeClasse::DeSession(TNetBase* base, std::uint32_t session) {
  TNetGenre* t = Table(base);
  if (t == nullptr || session == 0) return {};
  return ArticlesReferencantSelonIndex(t, 3, cdcChamps[cdcSession].Nom, session);
}

std::vector<std::uint32_t> TConseilDeClasse::ListerConseilsDeClasse(TNetBase* base, std::uint32_t classe) {
  std::vector<std::uint32_t> conseils;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, GenreClasse, classe))
    if (const std::uint32_t c = DuCours(base, TRelationCoursRessource::GetNumeroCours(base, relation)); c != 0)
      conseils.push_back(c);
  std::sort(conseils.begin(), conseils.end());
  conseils.erase(std::unique(conseils.begin(), conseils.end()), conseils.end());
  return conseils;
}

std::vector<std::uint32_t> TConseilDeClasse::ConseilsAVenirDeClasse(TNetBase* base, std::uint32_t classe) {
  std::vector<std::uint32_t> conseils = ListerConseilsDeClasse(base, classe);
  std::erase_if(conseils, [base](std::uint32_t c) { return ConseilPasse(base, c); });
  return conseils;
}

bool TConseilDeClasse::EstPlace(TNetBase* base, std::uint32_t conseil) {
  TypeCours cours;
  return TCours::Lire(base, CoursDe(base, conseil), cours) &&
         (cours.Etat == EC_Impose || cours.Etat == EC_ToujoursPose || cours.Etat == EC_Pose);
}

// A session is over only once its last day has gone by: a council later today is to come.
bool TConseilDeClasse::ConseilPasse(TNetBase* base, std::uint32_t conseil) {
  TCC c;
  TypeSessionConseil session;
  if (!Lire(base, conseil, c) || !TCours::Existe(base, c.Cours) || !TSessionConseil::LireArticle(base, c.Session, session))
    return true;
  const double maintenant = base->Contexte() != nullptr ? base->Contexte()->Maintenant() : 0;
  if (std::floor(maintenant) > std::floor(session.DateFin)) return true;
  return EstPlace(base, conseil) && DateHeureConseil(base, conseil) < maintenant;
}

double TConseilDeClasse::DateHeureConseil(TNetBase* base, std::uint32_t conseil) {
  TCC c;
  TypeCours cours;
  TypeSessionConseil session;
  if (!Lire(base, conseil, c) || !TCours::Lire(base, c.Cours, cours) ||
      !TSessionConseil::LireArticle(base, c.Session, session) || !EstPlace(base, conseil) ||
      cours.Place == PlaceConseilNonPlace || session.DureeParJour == 0)
    return 0;
  const double jour = DateJourSession(GrilleDeBase(base), session.DateDebut, cours.Place / session.DureeParJour);
  if (jour == 0) return 0;
  return jour + cdcHoraire(base, c.Session, cours.Place % session.DureeParJour);
}

std::string TConseilDeClasse::TexteDateConseil(TNetBase* base, std::uint32_t conseil, const std::string& format) {
  const double date = DateHeureConseil(base, conseil);
  return date == 0 ? std::string() : platform::FormaterDate(format, date);
}

bool TConseilDeClasse::CoursALieuLeJour(TNetBase* base, std::uint32_t session, double date, const TypeCours& cours) {
  TypeSessionConseil s;
  if (!TSessionConseil::LireArticle(base, session, s)) return false;
  const double jour = std::floor(date);
  if (jour < std::floor(s.DateDebut) || jour > std::floor(s.DateFin)) return false;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::uint32_t jourSemaine = cdcJourSemaine(grille, jour);
  if (!grille.JourOuvre(jourSemaine) || grille.PasParJour == 0 || cours.Place == grille.PlaceNonPlacee) return false;
  if (JourOuvreNumero(grille, cours.Place / grille.PasParJour) != jourSemaine) return false;
  return cours.DomaineCours.Contient(NumeroSemaineAnnee(jour, grille.DebutAnnee));
}

std::optional<TPlacesSession> TConseilDeClasse::PlaceDansSession(TNetBase* base, std::uint32_t session, double date,
                                                                 const TypeCours& cours) {
  if (!CoursALieuLeJour(base, session, date, cours)) return std::nullopt;
  TypeSessionConseil s;
  if (!TSessionConseil::LireArticle(base, session, s)) return std::nullopt;
  const TGrilleSemaine grille = GrilleDeBase(base);
  std::optional<TPlacesSession> places =
      ConvertirVersPlacesSession(s, grille.PasParHeure, cours.Place % grille.PasParJour, cours.Duree);
  if (!places) return std::nullopt;
  places->Place += static_cast<std::uint32_t>(JourDeSession(grille, s.DateDebut, date)) * s.DureeParJour;
  return places;
}

std::vector<std::uint32_t> TConseilDeClasse::OrdreDeSession(TNetBase* base, std::uint32_t session) {
  TNetGenre* t = Table(base);
  if (t == nullptr || session == 0) return {};
  return ArticlesReferencantSelonIndex(t, 5, cdcChamps[cdcSession].Nom, session);
}

std::uint32_t TConseilDeClasse::RangDansSession(TNetBase* base, std::uint32_t conseil) {
  const std::vector<std::uint32_t> ordre = OrdreDeSession(base, SessionDe(base, conseil));
  const auto it = std::find(ordre.begin(), ordre.end(), conseil);
  return it != ordre.end() ? static_cast<std::uint32_t>(it - ordre.begin()) + 1 : 0;
}

std::uint32_t TConseilDeClasse::KiemeDeSession(TNetBase* base, std::uint32_t session, std::uint32_t k) {
  const std::vector<std::uint32_t> ordre = OrdreDeSession(base, session);
  return k >= 1 && k <= ordre.size() ? ordre[k - 1] : 0;
}

bool TConseilDeClasse::ConseilEnEchecDansSession(TNetBase* base, std::uint32_t session) {
  const std::vector<std::uint32_t> conseils = DeSession(base, session);
  return std::any_of(conseils.begin(), conseils.end(), [base](std::uint32_t c) {
    TypeCours cours;
    return TCours::Lire(base, CoursDe(base, c), cours) && cours.Etat == EC_EnEchec;
  });
}

bool TConseilDeClasse::ClasseAUnConseil(TNetBase* base, std::uint32_t classe) {
  return !ListerConseilsDeClasse(base, classe).empty();
}

bool TConseilDeClasse::ModifieApres(TNetBase* base, std::uint32_t conseil, double date) {
  TypeCours cours;
  return TCours::Lire(base, CoursDe(base, conseil), cours) && cours.DerniereModif > date;
}

std::string TConseilDeClasse::TexteHeureDebut(TNetBase* base, std::uint32_t conseil) {
  return cdcTexteHeure(base, conseil, false);
}

std::string TConseilDeClasse::TexteHeureFin(TNetBase* base, std::uint32_t conseil) {
  return cdcTexteHeure(base, conseil, true);
}

std::string TConseilDeClasse::Decrire(TNetBase* base, std::uint32_t conseil, std::int32_t retrait,
                                      std::int32_t profondeur, bool parIdent) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreConseilDeClasse) : nullptr;
  if (t == nullptr) return DumpInconnu("ConseilDeClasse", conseil, retrait, {});
  return DecrireArticle(t, conseil, ~0ull, {}, retrait, profondeur, parIdent);
}

TypeConseilDeClasse TConseilDeClasse::ArticleVierge() { return TypeConseilDeClasse{}; }

bool MarquerExtractionConseil(TNetBase* base, std::uint32_t conseil, bool valeur) {
  TNetGenre* table = TConseilDeClasse::Table(base);
  if (table == nullptr || conseil == 0) return false;
  TPositionGardee garde(table);
  if (!table->AllerA(conseil)) return false;
  auto* article = reinterpret_cast<TCC*>(table->Article());
  if ((article->EstExtrait != 0) == valeur) return true;
  article->EstExtrait = valeur ? 1 : 0;
  return TypeQo::EcrireCourant(table->Curseur());
}

bool CreerConseilDeClasseSurModele(TNetBase* base, const TypeConseilDeClasse& modele, TResultatParCode** resultat,
                                   std::uint8_t mode, std::uint32_t* cree) {
  const bool ok =
      CreerSurModeleGenre(GenreConseilDeClasse, base, "TOrdreCreerConseilDeClasseSurModele", &modele, resultat, mode);
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreConseilDeClasse, base) : 0;
  return ok;
}

bool CreerConseilDeClasse(TNetBase* base, std::uint32_t session, std::uint32_t cours, TResultatParCode** resultat,
                          std::uint8_t mode, std::uint32_t* cree) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreConseilDeClasse, base, "TOrdreCreerConseilDeClasse", mode);
  if (o != nullptr) {
    o->SetCardinal(0, session);
    o->SetCardinal(1, cours);
  }
  const bool ok = mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreConseilDeClasse, base) : 0;
  return ok;
}

bool SupprimerConseilDeClasse(TNetBase* base, std::uint32_t conseil, bool forcer, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreConseilDeClasse, base, cdcOrdreSupprimer, conseil, resultat, mode,
                                 [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool SupprimerTousLesConseilsDeClasse(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreGenreDeBase(GenreConseilDeClasse, base, "TOrdreSupprimerTousLesConseilsDeClasse", mode),
                            resultat);
}

namespace {
// The council made current when it exists (the procedures by number act on it as on the current one).
void cdcRendreCourant(TNetBase* base, std::uint32_t conseil) {
  TNetGenre* t = TConseilDeClasse::Table(base);
  if (t != nullptr && t->Curseur() != nullptr && t->Existe(conseil)) (void)t->AllerA(conseil);
}
}  // namespace

bool ModifierClotureNotesConseilDeClasse(TNetBase* base, std::uint32_t conseil, double date,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  cdcRendreCourant(base, conseil);
  return ExecuterSurArticleGenre(GenreConseilDeClasse, base, "TOrdreModifierClotureNotesConseilDeClasse", conseil,
                                 resultat, mode, [date](TOrdreDBReseauModal* o) { o->SetDateHeure(0, date); });
}

bool ModifierCouleurConseilDeClasse(TNetBase* base, std::uint32_t conseil, std::uint32_t couleur,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  cdcRendreCourant(base, conseil);
  return ExecuterSurArticleGenre(GenreConseilDeClasse, base, "TOrdreModifierCouleurConseilConseilDeClasse", conseil,
                                 resultat, mode, [couleur](TOrdreDBReseauModal* o) { o->SetCardinal(0, couleur); });
}

}  // namespace brevanor
