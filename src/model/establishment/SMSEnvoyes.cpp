// The sent SMS: the kind's declaration with its recipient chosen by its kind, its two checks,
// its creation (the checks in their order, the date of now for an infinite one), its state
// order, the update from the gateway's list, its accessors and procedures.
#include "model/establishment/SMSEnvoyes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/establishment/SMSTypes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ParametresModele.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TSms = TypeSMS;

enum : std::uint8_t {
  smsIdent,
  smsPNSMID,
  smsDate,
  smsGenre,
  smsDestinataire,
  smsType,
  smsTelephone,
  smsCodeStatut,
  smsErreur,
  smsCout,
  smsTexte,
  smsGenreParametre,
  smsDestinataireParametre,
  smsTypeParametre,
};
constexpr const char* smsGenresDestinataire[] = {"PROFESSEUR", "RESPONSABLE", "ELEVE"};
constexpr const char* smsEchecsDestinataire[] = {"Professeur référencé inexistant", "Responsable référencé inexistant",
                                                 "Eleve référencé inexistant"};
constexpr TChampGenre smsDestinataireChamp() {
  TChampGenre c = ChampReferenceSelon("Destinataire", offsetof(TSms, Destinataire), 36, smsGenre,
                                      smsGenresDestinataire, "Destinataire inexistant", 11);
  c.EchecsSelon = smsEchecsDestinataire;
  c.EchecHorsSelection = "Genre destinataire inexistant";
  return c;
}
constexpr std::array smsChamps{
    ChampEntier("Ident", offsetof(TSms, Ident), 0),
    ChampTexte("PNSMID", offsetof(TSms, PNSMID), 4, LongueurPNSMID),
    ChampReel("DateEnvoi", offsetof(TSms, DateEnvoi), 24),
    ChampEntier("GenreDestinataire", offsetof(TSms, GenreDestinataire), 32, 1),
    smsDestinataireChamp(),
    ChampReference("SMSType", offsetof(TSms, SMSType), 40, "SMSTYPE", "SMS type inexistant", 11),
    ChampTexte("Telephone", offsetof(TSms, Telephone), 44, LongueurTelephoneSMS),
    ChampEntier("CodeStatut", offsetof(TSms, CodeStatut), 68),
    ChampTexte("Erreur", offsetof(TSms, Erreur), 72, LongueurErreurSMS),
    ChampReel("Cout", offsetof(TSms, Cout), 176),
    ChampTexte("Texte", offsetof(TSms, Texte), 184, LongueurTexteSMS),
    // The creation's parameters, named as it publishes them.
    ChampEntier("_GenreDestinataire", offsetof(TSms, GenreParametre), SansReseau, 1),
    ChampReferenceSelon("NumeroDestinataire", offsetof(TSms, DestinataireParametre), SansReseau, smsGenreParametre,
                        smsGenresDestinataire, "Destinataire inexistant", 11),
    ChampReference("NumeroSMSType", offsetof(TSms, SMSTypeParametre), SansReseau, "SMSTYPE", "SMS type inexistant",
                   11),
};
constexpr std::array<std::uint8_t, 1> smsCle3{smsPNSMID};
constexpr std::array<std::uint8_t, 2> smsCle4{smsGenre, smsDestinataire};
constexpr std::array smsIndex{TIndexGenre{3, smsCle3, true}, TIndexGenre{4, smsCle4, false}};

std::string smsTexteCode(std::uint32_t v) { return std::to_string(static_cast<std::int32_t>(v)); }
constexpr std::array smsDump{
    TElementDump{"PNSMID = '%s';", smsPNSMID},
    TElementDump{.Format = "DateEnvoi = %s;", .Champ = smsDate, .TexteReel = &DateCourteDump},
    TElementDump{.Format = "GenreDestinataire = %s;", .Champ = smsGenre, .Texte = &NomGenreDestinataireSMS},
    TElementDump{"Destinataire = %d;", smsDestinataire},
    TElementDump{"SMSType = %d;", smsType},
    TElementDump{"Telephone = '%s';", smsTelephone},
    TElementDump{.Format = "CodeStatut = %s;", .Champ = smsCodeStatut, .Texte = &smsTexteCode},
    TElementDump{"Erreur = '%s';", smsErreur},
    TElementDump{"Cout = %s;", smsCout},
    TElementDump{"Texte = '%s';", smsTexte},
};

// The recipient of its kind exists (a student SMS may have none); another kind is not checked.
bool smsDestinataireCorrect(TNetGenre* t, const void* article, std::uint8_t genre) {
  const auto& s = *static_cast<const TSms*>(article);
  if (s.GenreDestinataire != genre) return true;
  if (genre == DestinataireSMSEleve && s.Destinataire == 0) return true;
  return ExisteDansGenre(t->GetBase(), smsGenresDestinataire[genre], s.Destinataire);
}
bool smsProfesseurCorrect(TNetGenre* t, const void* a) { return smsDestinataireCorrect(t, a, 0); }
bool smsResponsableCorrect(TNetGenre* t, const void* a) { return smsDestinataireCorrect(t, a, 1); }
bool smsEleveCorrect(TNetGenre* t, const void* a) { return smsDestinataireCorrect(t, a, 2); }
constexpr std::array smsVerificateurs{
    TVerificateurGenre{.Champ = smsType, .ClasseCorrection = "TOrdreModifierSMSTypeSMS",
                       .Entete = "Réferencement SMS Type pour le SMS ",
                       .TexteCorrection = "Affectation SMS Type pour le SMS ", .ClasseSuppression = "TOrdreSupprimerSMS"},
    TVerificateurGenre{.Champ = smsDestinataire, .Correct = &smsProfesseurCorrect,
                       .Entete = "Réferencement professeur incorrect pour le SMS ",
                       .ClasseSuppression = "TOrdreSupprimerSMS"},
    TVerificateurGenre{.Champ = smsDestinataire, .Correct = &smsResponsableCorrect,
                       .Entete = "Réferencement responsable incorrect pour le SMS ",
                       .ClasseSuppression = "TOrdreSupprimerSMS"},
    TVerificateurGenre{.Champ = smsDestinataire, .Correct = &smsEleveCorrect,
                       .Entete = "Réferencement élève incorrect pour le SMS ",
                       .ClasseSuppression = "TOrdreSupprimerSMS"},
};

TNetGenre* smsTable(TNetBase* base) {
  TNetGenre* t = TableSMS(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The checks of a new SMS in their order — its identifier taken (37), its recipient missing
// (12 teacher, 14 guardian, 15 student other than 0), its type missing (11), a request that
// did not convert (11) — then, unless checking only, the record.
void smsCreerModele(TOrdreDBReseauModal* o, TSms m) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(5, NumeroAucun);
  m.GenreParametre = 0;
  m.DestinataireParametre = 0;
  m.SMSTypeParametre = 0;
  if (const std::uint32_t n = t->ChercherCle(3, &m); n != 0) LeverErreurParCode(37, n);
  TNetBase* base = o->Base();
  if (m.GenreDestinataire == DestinataireSMSProfesseur && !ExisteDansGenre(base, "PROFESSEUR", m.Destinataire))
    LeverErreurParCode(12, m.Destinataire);
  if (m.GenreDestinataire == DestinataireSMSResponsable && !ExisteDansGenre(base, "RESPONSABLE", m.Destinataire))
    LeverErreurParCode(14, m.Destinataire);
  if (m.GenreDestinataire == DestinataireSMSEleve && m.Destinataire != 0 &&
      !ExisteDansGenre(base, "ELEVE", m.Destinataire))
    LeverErreurParCode(15, m.Destinataire);
  if (m.SMSType != 0 && !ExisteSMSType(base, m.SMSType)) LeverErreurParCode(11, m.SMSType);
  o->ControlerConversion();
  if (!o->AvecEcriture()) return;
  std::memcpy(t->Article(), &m, sizeof m);
  std::uint32_t cree = 0;
  o->EcrireCreation(cree);
  static_cast<TOrdreDBReseauCreation*>(o)->SetNumeroCree(cree);
}

TResultat* smsCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  return o->TraiterForme(ModuleSMS, 5, NumeroAucun, [&] {
    TSms m;
    if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
    else o->SetErreurConversion(true);
    smsCreerModele(o, m);
  });
}

// The record the parameters give (identifier, date, recipient kind, recipient, type, phone,
// text), its state unknown; an infinite date is now.
TResultat* smsCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  return o->TraiterForme(ModuleSMS, 5, NumeroAucun, [&] {
    o->ControlerConversion();
    TSms m;
    EcrireTexteCourt(&m.PNSMID, LongueurPNSMID, o->GetChaine(0));
    m.DateEnvoi = o->GetReel(1);
    if (std::isinf(m.DateEnvoi)) {
      TNetBase* base = o->Base();
      m.DateEnvoi = base != nullptr && base->Contexte() != nullptr ? base->Contexte()->Maintenant() : 0;
    }
    m.GenreDestinataire = static_cast<std::uint8_t>(o->GetCardinal(2));
    m.Destinataire = o->GetCardinal(3);
    m.SMSType = o->GetCardinal(4);
    EcrireTexteCourt(&m.Telephone, LongueurTelephoneSMS, o->GetChaine(5));
    EcrireTexteCourt(&m.Texte, LongueurTexteSMS, o->GetChaine(6));
    smsCreerModele(o, m);
  });
}

// The state: missing 3; a code beyond one signed byte 4; then, unless checking only, the code,
// the error text (cut to 100) and the cost.
TResultat* smsModifierEtat(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleSMS, 4, n, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    const std::int32_t code = o->GetEntier(0);
    if (code < -128 || code > 127) LeverErreurParCode(4, n);
    if (!o->AvecEcriture()) return;
    TSms s;
    std::memcpy(&s, t->Article(), sizeof s);
    s.CodeStatut = code;
    EcrireTexteCourt(&s.Erreur, LongueurErreurSMS, o->GetChaine(1));
    s.Cout = o->GetReel(2);
    std::memcpy(t->Article(), &s, sizeof s);
    o->EcrireModification(n);
  });
}

constexpr TProprieteDeclaree smsEtat[] = {{"CodeStatut", "INTEGER", tkInteger, nullptr, true, -1},
                                          {"Erreur", "STRING", tkLString, nullptr, true, -1},
                                          {"Cout", "Double", tkFloat, nullptr, true, -1}};
constexpr std::array<std::uint8_t, 7> smsCreation{smsPNSMID,     smsDate,          smsGenreParametre,
                                                  smsDestinataireParametre, smsTypeParametre, smsTelephone,
                                                  smsTexte};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> smsC{smsChamps};
constinit const TClasseOrdreGenre smsOrdres[] = {
    {"TOrdreCreerSMSParDefaut", &GenreSMS, smsC, F::ParDefaut, -1, nullptr, nullptr, {},
     [](TOrdreDBReseauModal*) -> TResultat* { return nullptr; }},
    {"TOrdreCreerSMSSurModele", &GenreSMS, smsC, F::CreerSurModele, -1, nullptr, nullptr, {}, &smsCreerSurModele},
    {"TOrdreCreerSMS", &GenreSMS, smsC, F::Creer, -1, nullptr, nullptr, smsCreation, &smsCreer},
    {"TOrdreSupprimerSMS", &GenreSMS, smsC, F::Supprimer},
    {"TOrdreSupprimerTableauDeSMS", &GenreSMS, smsC, F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerSMS"},
    {"TOrdreModifierSMSTypeSMS", &GenreSMS, smsC, F::ModifierChamp, smsType, "NumeroSMSType"},
    {"TOrdreModifierSMSTypeTableauSMS", &GenreSMS, smsC, F::ModifierChampTableau, smsType, "NumeroSMSType",
     "TOrdreModifierSMSTypeSMS"},
    // The status code travels as one signed byte after the inherited request part.
    {"TOrdreModifierEtatSMS", &GenreSMS, smsC, F::Unitaire, -1, nullptr, nullptr, {}, &smsModifierEtat, smsEtat, {},
     false, false, true},
};

void smsInitialiserModele(TOrdreDBReseauModal*, void* modele) { *static_cast<TSms*>(modele) = TSms{}; }

std::vector<std::uint32_t> smsSelon(TNetBase* base, const std::function<bool(const TSms&)>& garder) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = smsTable(base);
  for (std::uint32_t n : NumerosSelonIndex(t, 0)) {
    TSms s;
    if (TypeQo::LireArticle(t->Curseur(), n, &s) && garder(s)) numeros.push_back(n);
  }
  return numeros;
}

std::size_t smsNombreEntrees(std::int64_t nombre, std::size_t donnees) {
  if (nombre <= 0) return 0;
  return std::min({static_cast<std::size_t>(std::min<std::int64_t>(nombre, MaxEntreesPasserelleSMS)), donnees,
                   MaxEntreesPasserelleSMS});
}

}  // namespace

constinit const TGenreTable GenreSMS{
    .Nom = "SMS",
    .ClasseTable = "TNetSMS",
    .Module = ModuleSMS,
    .TailleMemoire = sizeof(TSms),
    .TailleReseau = TailleReseauSMS,
    .Champs = smsChamps,
    .Index = smsIndex,
    .Verificateurs = smsVerificateurs,
    .Dump = smsDump,
    .Fusion = FusionGenre::Aucune,
    .Ordres = smsOrdres,
    .InitialiserModele = &smsInitialiserModele,
};

void InitialiserSMSEnvoyes() { (void)EnregistrerGenre(GenreSMS); }

TNetGenre* TableSMS(TNetBase* base) { return TableDuGenre(base, GenreSMS.Nom); }

TypeSMS LireSMS(TNetBase* base, std::uint32_t numero) {
  TSms s;
  TNetGenre* t = smsTable(base);
  if (t == nullptr || numero == 0 || !t->Existe(numero) || !TypeQo::LireArticle(t->Curseur(), numero, &s)) return TSms{};
  return s;
}

namespace {
// The current SMS; false without one.
bool smsCourant(TNetBase* base, TSms& s) {
  TNetGenre* t = smsTable(base);
  if (t == nullptr) return false;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  if (n == 0 || !t->Existe(n)) return false;
  s = LireSMS(base, n);
  return true;
}
std::string smsChampCourant(TNetBase* base, const std::function<std::string(const TSms&)>& texte) {
  TSms s;
  return smsCourant(base, s) ? texte(s) : std::string();
}
}  // namespace

std::string DateEnvoiDuSMSCourant(TNetBase* base) {
  return smsChampCourant(base, [](const TSms& s) {
    return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, s.DateEnvoi);
  });
}
std::string GenreDestinataireSMSCourant(TNetBase* base) {
  return smsChampCourant(base, [](const TSms& s) { return NomGenreDestinataireSMS(s.GenreDestinataire); });
}
std::string LibelleSMSTypeSMSCourant(TNetBase* base) {
  return smsChampCourant(base, [base](const TSms& s) { return s.SMSType != 0 ? LibelleSMSType(base, s.SMSType) : ""; });
}
std::string TelephoneSMSCourant(TNetBase* base) {
  return smsChampCourant(base, [](const TSms& s) { return LireTexteCourt(&s.Telephone); });
}
std::string CodeStatutSMSCourant(TNetBase* base) {
  return smsChampCourant(base, [](const TSms& s) { return std::to_string(s.CodeStatut); });
}
std::string CoutSMSCourant(TNetBase* base) {
  return smsChampCourant(base, [](const TSms& s) {
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%g", s.Cout);
    return std::string(tampon);
  });
}
std::string TexteSMSCourant(TNetBase* base) {
  return smsChampCourant(base, [](const TSms& s) { return LireTexteCourt(&s.Texte); });
}

double DateDuPNSMID(std::string_view pnsmid) {
  if (pnsmid.size() < 12 ||
      !std::all_of(pnsmid.begin(), pnsmid.begin() + 12, [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const auto nombre = [&](std::size_t i) { return (pnsmid[i] - '0') * 10 + (pnsmid[i + 1] - '0'); };
  const int annee = 2000 + nombre(0), mois = nombre(2), jour = nombre(4);
  const int heures = nombre(6), minutes = nombre(8), secondes = nombre(10);
  if (mois < 1 || mois > 12 || jour < 1 || jour > platform::JoursDuMois(annee, mois) || heures > 23 || minutes > 59 ||
      secondes > 59)
    return 0;
  return platform::EncoderDate(annee, mois, jour) + (heures * 3600.0 + minutes * 60.0 + secondes) / 86400.0;
}

bool ChercherSMSParPNSMID(TNetBase* base, std::string_view pnsmid) {
  TNetGenre* t = smsTable(base);
  if (t == nullptr) return false;
  TSms cle;
  EcrireTexteCourt(&cle.PNSMID, LongueurPNSMID, pnsmid);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

std::vector<std::string> PNSMIDSansEtat(TNetBase* base) {
  std::vector<std::string> identifiants;
  for (std::uint32_t n : smsSelon(base, [](const TSms& s) { return s.CodeStatut == CodeStatutSMSInconnu; }))
  {
    const TSms s = LireSMS(base, n);
    identifiants.push_back(LireTexteCourt(&s.PNSMID));
  }
  return identifiants;
}

std::vector<std::uint32_t> SMSDuType(TNetBase* base, std::uint32_t type) {
  return smsSelon(base, [type](const TSms& s) { return s.SMSType == type; });
}

std::vector<std::uint32_t> SMSDuDestinataire(TNetBase* base, std::uint8_t genre, std::uint32_t destinataire) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = smsTable(base);
  for (std::uint32_t n : NumerosSelonIndex(t, 4)) {
    TSms s;
    if (TypeQo::LireArticle(t->Curseur(), n, &s) && s.GenreDestinataire == genre && s.Destinataire == destinataire)
      numeros.push_back(n);
  }
  return numeros;
}

bool CreerSMS(TNetBase* base, std::string_view pnsmid, std::uint8_t genre, std::uint32_t destinataire,
              std::uint32_t type, std::string_view telephone, std::string_view texte, double date,
              TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreSMS, base, "TOrdreCreerSMS", mode);
  if (o != nullptr) {
    o->SetChaine(0, std::string(pnsmid));
    o->SetReel(1, date);
    o->SetCardinal(2, genre);
    o->SetCardinal(3, destinataire);
    o->SetCardinal(4, type);
    o->SetChaine(5, std::string(telephone));
    o->SetChaine(6, std::string(texte));
  }
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

bool SupprimerSMS(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                  std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSMS, base, "TOrdreSupprimerSMS", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool SupprimerTableauDeSMS(TNetBase* base, const std::vector<std::uint32_t>& numeros, TResultatParCode** resultat,
                           std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreSMS, base, "TOrdreSupprimerTableauDeSMS", numeros, resultat, mode);
}

bool ModifierSMSTypeSMS(TNetBase* base, std::uint32_t numero, std::uint32_t type, TResultatParCode** resultat,
                        std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSMS, base, "TOrdreModifierSMSTypeSMS", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, type); });
}

bool ModifierSMSTypeTableauSMS(TNetBase* base, const std::vector<std::uint32_t>& numeros, std::uint32_t type,
                               TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreSMS, base, "TOrdreModifierSMSTypeTableauSMS", numeros, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, type); });
}

bool ModifierEtatSMS(TNetBase* base, std::uint32_t numero, std::int32_t codeStatut, std::string_view erreur,
                     double cout, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSMS, base, "TOrdreModifierEtatSMS", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) {
                                   o->SetEntier(0, codeStatut);
                                   o->SetChaine(1, std::string(erreur));
                                   o->SetReel(2, cout);
                                 });
}

void MettreAJourSMSDepuisPasserelle(TNetBase* base, std::int64_t nombre, std::span<const TEntreePasserelleSMS> entrees) {
  TNetGenre* t = smsTable(base);
  if (t == nullptr) return;
  const TPositionGardee garde(t);
  const std::size_t n = smsNombreEntrees(nombre, entrees.size());
  for (std::size_t i = 0; i < n; ++i) {
    const TEntreePasserelleSMS& e = entrees[i];
    TResultatParCode* r = nullptr;
    if (!ChercherSMSParPNSMID(base, e.PNSMID)) {
      const bool cree = CreerSMS(base, e.PNSMID, DestinataireSMSEleve, 0, 0, e.Telephone, e.Texte,
                                 DateDuPNSMID(e.PNSMID), &r, 0);
      Liberer(r);
      r = nullptr;
      if (!cree) continue;
    }
    (void)ModifierEtatSMS(base, NumeroCourantTable(t), e.CodeStatut, e.Erreur, e.Cout, &r, 0);
    Liberer(r);
  }
}

bool SupprimerSMSDeLaListe(TNetBase* base, std::int64_t nombre, std::span<const TEntreePasserelleSMS> entrees) {
  TNetGenre* t = smsTable(base);
  if (t == nullptr) return false;
  std::vector<std::uint32_t> numeros;
  {
    const TPositionGardee garde(t);
    const std::size_t n = smsNombreEntrees(nombre, entrees.size());
    for (std::size_t i = 0; i < n; ++i)
      if (ChercherSMSParPNSMID(base, entrees[i].PNSMID)) {
        const std::uint32_t s = NumeroCourantTable(t);
        if (std::find(numeros.begin(), numeros.end(), s) == numeros.end()) numeros.push_back(s);
      }
  }
  if (numeros.empty()) return true;
  TResultatParCode* r = nullptr;
  const bool fait = SupprimerTableauDeSMS(base, numeros, &r, 0);
  Liberer(r);
  return fait;
}

}  // namespace brevanor
