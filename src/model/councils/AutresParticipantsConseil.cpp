#include "model/councils/AutresParticipantsConseil.h"

#include <array>
#include <cstring>

#include "core/services/Qo.h"
#include "model/administration/Civilites.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/LiensPersonnes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetQo.h"

namespace brevanor {

namespace {

using TAp = TypeAutreParticipantConseil;

enum : std::uint8_t {
  apIdent,
  apCivilite,
  apNom,
  apPrenom,
  apFonction,
  apAdresse1,
  apAdresse2,
  apAdresse3,
  apAdresse4,
  apCodePostal,
  apVille,
  apPays,
  apEmail,
  apTel,
  apTelPort,
  apAvecSMS,
  apNombreChamps
};

constexpr std::array<TChampGenre, apNombreChamps> apChamps{
    ChampEntier("Ident", offsetof(TAp, Ident), 0),
    ChampReferenceObligatoire("Civilite", offsetof(TAp, Civilite), 4, "CIVILITE", "Civilite inexistante", 60),
    ChampTexte("Nom", offsetof(TAp, Nom), 8, LargeurNomAutreParticipant),
    ChampTexte("Prenom", offsetof(TAp, Prenom), 39, LargeurNomAutreParticipant),
    ChampTexte("Fonction", offsetof(TAp, Fonction), 70, LargeurFonctionAutreParticipant),
    ChampTexte("Adresse1", offsetof(TAp, Adresse1), 87, LargeurAdresseAutreParticipant),
    ChampTexte("Adresse2", offsetof(TAp, Adresse2), 120, LargeurAdresseAutreParticipant),
    ChampTexte("Adresse3", offsetof(TAp, Adresse3), 153, LargeurAdresseAutreParticipant),
    ChampTexte("Adresse4", offsetof(TAp, Adresse4), 186, LargeurAdresseAutreParticipant),
    ChampTexte("CodePostal", offsetof(TAp, CodePostal), 219, 5),
    ChampReference("Ville", offsetof(TAp, Ville), 228, "VILLE", "Ville inexistante", 11),
    ChampReference("Pays", offsetof(TAp, Pays), 232, "PAYS", "Pays inexistant", 11),
    ChampTexte("Email", offsetof(TAp, Email), 236, 50),
    ChampTexte("Tel", offsetof(TAp, Tel), 287, 20),
    ChampTexte("TelPort", offsetof(TAp, TelPort), 308, 20),
    ChampBooleen("AvecSMS", offsetof(TAp, AvecSMS), 329),
};
constexpr std::span<const TChampGenre> apC{apChamps};

constexpr std::array<std::uint8_t, 2> apCle3{apNom, apPrenom};
constexpr std::array<std::uint8_t, 1> apCle4{apFonction};
constexpr std::array apIndex{TIndexGenre{3, apCle3, true}, TIndexGenre{4, apCle4, false}};

// Item 4 shows nothing; the address, the e-mail and the telephones are never shown.
std::string apRien(std::uint32_t) { return {}; }
constexpr std::array apDump{
    TElementDump{"Civilite = %d;", apCivilite},
    TElementDump{"", apIdent, &apRien},
    TElementDump{"Nom = '%s';", apNom},
    TElementDump{"Fonction = '%s';", apFonction},
};

// Before 11.0.5 a name of 16 characters and a function; before 14 one name field of 30
// characters holding the name and the first name.
//                                                        Id Civ Nom Pre Fon A1  A2  A3  A4  CP  Vil Pay EM  Tel Por SMS
constexpr std::array<std::int32_t, apNombreChamps> apAvant1105{0, 4, 8, -1, 25, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr std::array<std::int32_t, apNombreChamps> apAvant1400{0, 4, 8, -1, 39, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

void apSeparerNom(void* memoire) {
  auto* a = static_cast<TAp*>(memoire);
  std::string nom, prenom;
  SeparerNomComplet(LireTexteCourt(&a->Nom), nom, prenom);
  EcrireTexteCourt(&a->Nom, LargeurNomAutreParticipant, nom);
  EcrireTexteCourt(&a->Prenom, LargeurNomAutreParticipant, prenom);
}
constexpr std::array apAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 44, .Decalages = apAvant1105, .ReleaseBorne = 5,
                   .NombresCompares = 3},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 56, .Decalages = apAvant1400, .Completer = &apSeparerNom,
                   .NombresCompares = 1},
};

constexpr const char* apSuppression = "TOrdreSupprimerAutreParticipantConseil";

// A civility that names nothing (0 included) becomes the empty civility.
void apCorrigerCivilite(TNetGenre* table, std::uint32_t numero) {
  TResultatParCode* r = nullptr;
  (void)ModifierCiviliteAutreParticipantConseil(table->GetBase(), numero, CiviliteVide(table->GetBase()), &r, 0);
  Liberer(r);
}
constexpr std::array apVerificateurs{
    TVerificateurGenre{.Champ = apCivilite, .Message = "NumeroCivilite", .Corriger = &apCorrigerCivilite,
                       .TexteCorrection = "Correction NumeroCivilite pour le AutreParticipantConseil ",
                       .ClasseSuppression = apSuppression},
};

void apInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  const TAp a = TAutreParticipantConseil::ArticleVierge(ordre->Base());
  std::memcpy(modele, &a, sizeof a);
}

TResultat* apModifierCivilite(TOrdreDBReseauModal* o) {
  return ModifierCivilitePersonneConseil(o, ModuleAutreParticipantConseil, apC);
}

// What goes with a participant, in this order: its convocations, then its unavailabilities.
constexpr std::array<const TLienPersonne*, 2> apEtapes{&liens::ConvocationsAutreParticipant,
                                                       &liens::IndisponibilitesAutreParticipant};

TResultat* apSupprimer(TOrdreDBReseauModal* o) {
  return SupprimerPersonneConseil(o, ModuleAutreParticipantConseil, apEtapes);
}

TResultat* apFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TAp m;
  std::memcpy(&m, source, sizeof m);
  return FusionnerPersonneConseil(table, source, parametres, m.Civilite, m.Ville, m.Pays);
}

TResultat* apParDefaut(TOrdreDBReseauModal*) { return nullptr; }

using F = FormeOrdre;
constexpr std::array<std::uint8_t, 2> apCreation{apNom, apPrenom};
#define BV_AP_CHAMP(classe, champ, parametre) \
  {classe, &GenreAutreParticipantConseil, apC, F::ModifierChamp, champ, parametre}
#define BV_AP_TABLEAU(classe, unite, champ, parametre) \
  {classe, &GenreAutreParticipantConseil, apC, F::ModifierChampTableau, champ, parametre, unite}
constinit const TClasseOrdreGenre apOrdres[] = {
    {"TOrdreCreerAutresParticipantsConseilParDefaut", &GenreAutreParticipantConseil, apC, F::ParDefaut, -1, nullptr,
     nullptr, {}, &apParDefaut},
    {"TOrdreCreerAutreParticipantConseilSurModele", &GenreAutreParticipantConseil, apC, F::CreerSurModele},
    {"TOrdreCreerAutreParticipantConseil", &GenreAutreParticipantConseil, apC, F::Creer, -1, nullptr, nullptr,
     apCreation},
    {apSuppression, &GenreAutreParticipantConseil, apC, F::Supprimer, -1, nullptr, nullptr, {}, &apSupprimer},
    {"TOrdreSupprimerTableauDeAutresParticipantsConseil", &GenreAutreParticipantConseil, apC, F::SupprimerTableau, -1,
     nullptr, apSuppression},
    {"TOrdreModifierAutreParticipantConseilSurModele", &GenreAutreParticipantConseil, apC, F::ModifierSurModele},
    {"TOrdreModifierCiviliteAutreParticipantConseil", &GenreAutreParticipantConseil, apC, F::ModifierChamp,
     apCivilite, "NumeroCivilite", nullptr, {}, &apModifierCivilite},
    BV_AP_TABLEAU("TOrdreModifierCiviliteTableauAutresParticipantsConseil",
                  "TOrdreModifierCiviliteAutreParticipantConseil", apCivilite, "NumeroCivilite"),
    BV_AP_CHAMP("TOrdreModifierNomAutreParticipantConseil", apNom, "Nom"),
    BV_AP_CHAMP("TOrdreModifierPrenomAutreParticipantConseil", apPrenom, "Prenom"),
    BV_AP_CHAMP("TOrdreModifierFonctionAutreParticipantConseil", apFonction, "Fonction"),
    BV_AP_TABLEAU("TOrdreModifierFonctionTableauAutresParticipantsConseil",
                  "TOrdreModifierFonctionAutreParticipantConseil", apFonction, "Fonction"),
    BV_AP_CHAMP("TOrdreModifierAvecSMSAutreParticipantConseil", apAvecSMS, "AvecSMS"),
    BV_AP_TABLEAU("TOrdreModifierAvecSMSTableauAutreParticipantConseil", "TOrdreModifierAvecSMSAutreParticipantConseil",
                  apAvecSMS, "AvecSMS"),
};
#undef BV_AP_CHAMP
#undef BV_AP_TABLEAU

const char* apClasseTexte(TexteAutreParticipant champ) {
  switch (champ) {
    case TexteAutreParticipant::Nom: return "TOrdreModifierNomAutreParticipantConseil";
    case TexteAutreParticipant::Prenom: return "TOrdreModifierPrenomAutreParticipantConseil";
    case TexteAutreParticipant::Fonction: return "TOrdreModifierFonctionAutreParticipantConseil";
  }
  return "";
}

}  // namespace

constinit const TGenreTable GenreAutreParticipantConseil{
    .Nom = "AUTREPARTICIPANTCONSEIL",
    .ClasseTable = "TNetAutreParticipantConseil",
    .Module = ModuleAutreParticipantConseil,
    .TailleMemoire = sizeof(TAp),
    .TailleReseau = TailleReseauAutreParticipantConseil,
    .Champs = apChamps,
    .Index = apIndex,
    .Verificateurs = apVerificateurs,
    .Dump = apDump,
    .Anciennes = apAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = apOrdres,
    .InitialiserModele = &apInitialiserModele,
    .Fusionner = &apFusionner,
    .TexteSuppression = "Suppression du AutreParticipantConseil",
    .TexteSuppressionImpossible = "Suppression impossible pour le AutreParticipantConseil",
    .CodeCleModification = 4,
};

void InitialiserAutresParticipantsConseil() { (void)EnregistrerGenre(GenreAutreParticipantConseil); }

void SeparerNomComplet(const std::string& complet, std::string& nom, std::string& prenom) {
  const auto debut = complet.find_first_not_of(' ');
  const auto fin = complet.find_last_not_of(' ');
  const std::string texte = debut == std::string::npos ? std::string() : complet.substr(debut, fin - debut + 1);
  const auto blanc = texte.find(' ');
  nom = texte.substr(0, blanc);
  prenom = blanc == std::string::npos ? std::string() : texte.substr(blanc + 1);
}

TNetGenre* TAutreParticipantConseil::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreAutreParticipantConseil) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TAutreParticipantConseil::Existe(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = Table(base);
  return t != nullptr && numero != 0 && t->Existe(numero);
}

std::uint32_t TAutreParticipantConseil::CiviliteParDefaut(TNetBase* base) { return CiviliteVide(base); }

TypeAutreParticipantConseil TAutreParticipantConseil::ArticleVierge(TNetBase* base) {
  TAp a;
  a.Civilite = CiviliteParDefaut(base);
  return a;
}

bool TAutreParticipantConseil::LireArticle(TNetBase* base, std::uint32_t numero, TypeAutreParticipantConseil& article) {
  TNetGenre* t = Table(base);
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &article);
}

std::uint32_t TAutreParticipantConseil::GetIdent(TNetBase* base, std::uint32_t numero) {
  return Existe(base, numero) ? TNetQo::IdentDeNumeroDe(Table(base), numero) : 0;
}

std::uint32_t TAutreParticipantConseil::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = Table(base);
  return t != nullptr && ident != 0 ? TNetQo::NumeroDIdentDe(t, ident) : 0;
}

std::uint32_t TAutreParticipantConseil::ChercherNomPrenom(TNetBase* base, const std::string& nom,
                                                         const std::string& prenom) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  TAp cle;
  EcrireTexteCourt(&cle.Nom, LargeurNomAutreParticipant, nom);
  EcrireTexteCourt(&cle.Prenom, LargeurNomAutreParticipant, prenom);
  return t->ChercherCle(3, &cle);
}

std::string TAutreParticipantConseil::GetNom(TNetBase* base, std::uint32_t numero) {
  TAp a;
  return LireArticle(base, numero, a) ? LireTexteCourt(&a.Nom) : std::string();
}

std::string TAutreParticipantConseil::GetPrenom(TNetBase* base, std::uint32_t numero) {
  TAp a;
  return LireArticle(base, numero, a) ? LireTexteCourt(&a.Prenom) : std::string();
}

std::vector<std::uint32_t> TAutreParticipantConseil::DeCivilite(TNetBase* base, std::uint32_t civilite) {
  return ArticlesReferencant(Table(base), apChamps[apCivilite].Nom, civilite);
}

bool CreerAutreParticipantConseilSurModele(TNetBase* base, const TypeAutreParticipantConseil& modele,
                                           TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree) {
  const bool ok = CreerSurModeleGenre(GenreAutreParticipantConseil, base, "TOrdreCreerAutreParticipantConseilSurModele",
                                      &modele, resultat, mode);
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreAutreParticipantConseil, base) : 0;
  return ok;
}

bool CreerAutreParticipantConseil(TNetBase* base, const std::string& nom, const std::string& prenom,
                                  TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreAutreParticipantConseil, base, "TOrdreCreerAutreParticipantConseil", mode);
  if (o != nullptr) {
    o->SetChaine(0, nom);
    o->SetChaine(1, prenom);
  }
  const bool ok = mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreAutreParticipantConseil, base) : 0;
  return ok;
}

bool SupprimerAutreParticipantConseil(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                                      std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreAutreParticipantConseil, base, apSuppression, numero, resultat, mode);
}

bool SupprimerTableauAutresParticipantsConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                               TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreAutreParticipantConseil, base, "TOrdreSupprimerTableauDeAutresParticipantsConseil",
                                 numeros, resultat, mode);
}

bool ModifierAutreParticipantConseilSurModele(TNetBase* base, std::uint32_t numero,
                                              const TypeAutreParticipantConseil& modele, TResultatParCode** resultat,
                                              std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreAutreParticipantConseil, base, "TOrdreModifierAutreParticipantConseilSurModele",
                                 numero, resultat, mode, [&modele](TOrdreDBReseauModal* o) {
                                   if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(o)) {
                                     const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
                                     u->Modele.assign(p, p + sizeof modele);
                                   }
                                 });
}

bool ModifierCiviliteAutreParticipantConseil(TNetBase* base, std::uint32_t numero, std::uint32_t civilite,
                                             TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreAutreParticipantConseil, base, "TOrdreModifierCiviliteAutreParticipantConseil",
                                 numero, resultat, mode,
                                 [civilite](TOrdreDBReseauModal* o) { o->SetCardinal(0, civilite); });
}

bool ModifierTexteAutreParticipantConseil(TNetBase* base, std::uint32_t numero, TexteAutreParticipant champ,
                                          const std::string& texte, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreAutreParticipantConseil, base, apClasseTexte(champ), numero, resultat, mode,
                                 [&texte](TOrdreDBReseauModal* o) { o->SetChaine(0, texte); });
}

bool ModifierAvecSMSTableauAutreParticipantConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                   bool avecSMS, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreAutreParticipantConseil, base, "TOrdreModifierAvecSMSTableauAutreParticipantConseil",
                                 numeros, resultat, mode, [avecSMS](TOrdreDBReseauModal* o) { o->SetBooleen(0, avecSMS); });
}

}  // namespace brevanor
