#pragma once
// A small HTTP server on 127.0.0.1 for the tests: one thread answers each connection from a
// table of replies (path -> status, body), then closes it. It stops when the object goes:
// shutting the listening socket wakes the thread out of accept.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TServeurHttpLocal {
 public:
  struct TReponse {
    int statut = 200;
    std::string corps;
    bool avecLongueur = true;  // without it the body ends when the connection closes
  };

  explicit TServeurHttpLocal(std::map<std::string, TReponse> reponses) : reponses_(std::move(reponses)) {
    ecoute_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = 0;
    socklen_t taille = sizeof adresse;
    if (ecoute_ < 0 || ::bind(ecoute_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(ecoute_, 8) != 0 || ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
      return;
    port_ = ntohs(adresse.sin_port);
    fil_ = std::thread([this] { Servir(); });
  }
  ~TServeurHttpLocal() {
    if (ecoute_ >= 0) ::shutdown(ecoute_, SHUT_RDWR);
    if (fil_.joinable()) fil_.join();
    if (ecoute_ >= 0) ::close(ecoute_);
  }
  TServeurHttpLocal(const TServeurHttpLocal&) = delete;
  TServeurHttpLocal& operator=(const TServeurHttpLocal&) = delete;

  // "http://127.0.0.1:port"; empty when the server could not start.
  std::string Adresse() const { return port_ == 0 ? std::string() : "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> Demandes() const {
    std::lock_guard<std::mutex> l(verrou_);
    return demandes_;
  }

 private:
  void Servir() {
    for (;;) {
      const int client = ::accept(ecoute_, nullptr, nullptr);
      if (client < 0) return;
      Repondre(client);
      ::close(client);
    }
  }

  void Repondre(int client) {
    std::string demande;
    char tampon[1024];
    while (demande.find("\r\n\r\n") == std::string::npos && demande.size() < 16384) {
      const ssize_t n = ::recv(client, tampon, sizeof tampon, 0);
      if (n <= 0) return;
      demande.append(tampon, static_cast<std::size_t>(n));
      // Anything but a plain GET (a secure handshake) is closed at once.
      if (demande.size() >= 4 && !demande.starts_with("GET ")) return;
    }
    const std::size_t debut = demande.find(' ') + 1;
    const std::string chemin = demande.substr(debut, demande.find(' ', debut) - debut);
    {
      std::lock_guard<std::mutex> l(verrou_);
      demandes_.push_back(chemin);
    }
    const auto it = reponses_.find(chemin);
    const TReponse reponse = it != reponses_.end() ? it->second : TReponse{404, "absent", true};
    std::string texte = "HTTP/1.1 " + std::to_string(reponse.statut) + " X\r\nConnection: close\r\n";
    if (reponse.avecLongueur) texte += "Content-Length: " + std::to_string(reponse.corps.size()) + "\r\n";
    texte += "\r\n" + reponse.corps;
    std::string_view reste = texte;
    while (!reste.empty()) {
      const ssize_t n = ::send(client, reste.data(), reste.size(), MSG_NOSIGNAL);
      if (n <= 0) break;  // the client gave up (a reply too long for it)
      reste.remove_prefix(static_cast<std::size_t>(n));
    }
    ::shutdown(client, SHUT_WR);
  }

  std::map<std::string, TReponse> reponses_;
  int ecoute_ = -1;
  unsigned short port_ = 0;
  std::thread fil_;
  mutable std::mutex verrou_;
  std::vector<std::string> demandes_;
};
